/*
 * Previews the block rows of coming turns and then feeds those same rows to the board, one per
 * turn. CreatePreviewBlock hides the board, builds the rows in listPreParent and shows them over a
 * backdrop; CREndMode closes the view but keeps the rows, hidden. From then on this mode stands in
 * as the normal mode, and BrownieBlock takes the front row of the list each time a new one is due.
 * When the list is empty, GameAgain hands the game back to GameModeNormal and this mode's object
 * is destroyed.
 */
#include "characters/GameModeBrownie.h"

#include "blocks/BlockBaseCtrl.h"
#include "blocks/BlockMgr.h"
#include "blocks/CalcBlock.h"
#include "blocks/ParentBlockCtrl.h"
#include "blocks/PoolMgr.h"
#include "characters/BrownieSkill.h"
#include "common/PlayNames.h"
#include "engine/core/Debug.h"
#include "engine/render/TextMesh.h"
#include "engine/res/Resources.h"
#include "engine/tween/Tween.h"
#include "play/GameModeNormal.h"
#include "play/PlayLayout.h"
#include "play/UIMgr.h"

namespace {
constexpr int kDefaultLayer = 0;
constexpr float kFlipDelay = 0.1f;
constexpr float kFlipSeconds = 0.3f;
// Four whole turns, so the flip ends with the row at its starting angle.
constexpr float kFlipDegrees = 1440.f;
constexpr float kEndSeconds = 0.1f;
const eng::Vector3 kBackdropAt{1, 64, 0};
}  // namespace

void GameModeBrownie::CreatePreviewBlock() {
    GameMgr& g = gm();
    if (_UIMgr) _UIMgr->NotTouchReturnBtn();
    if (_BlockMgr)
        for (auto& row : _BlockMgr->BlockParent)
            if (row) row->gameObject()->SetActive(false);
    if (eng::GameObject* ball = g.ObjFirstDownBall()) ball->SetActive(false);
    if (_UIMgr && _UIMgr->BrownieCancel) _UIMgr->BrownieCancel->SetActive(true);
    ShowBrownieBG();
    // With a full list no rows are added; the held ones are shown again under the parent.
    if (isFullListpreBlock())
        CreatePreBlockParent();
    else
        CreateBlockList();
    if (objBrownieParent) ChangeLayersRecursively(objBrownieParent.get(), PlayLayout::kUILayer);
    MoveBlock();
    // Skills that go back to GMNormal when they end now return to this mode, so the held rows keep
    // coming. ChangeNormalMode sets the pointer back.
    g.GMNormal = this;
    ActionBlock();
}

void GameModeBrownie::ShowBrownieBG() {
    if (objBrownieBG) eng::Destroy(objBrownieBG.get());
    eng::GameObject* top = eng::GameObject::Find(PlayNames::kUITop2);
    objBrownieBG = eng::Resources::Instantiate(kBackdropPath, top ? top->transform() : nullptr);
    if (!objBrownieBG) return;
    objBrownieBG->set_name("BrownieBG");
    objBrownieBG->transform()->set_localPosition(kBackdropAt);
    objBrownieBG->transform()->set_localScale({1, 1, 1});
}

// An existing parent is reused and attached again, because CREndMode detaches it from the UI when
// the view closes.
void GameModeBrownie::CreatePreBlockParent() {
    if (!objBrownieParent) objBrownieParent = eng::GameObject::Create("BrownieParent");
    eng::GameObject* top = eng::GameObject::Find(PlayNames::kUITop3);
    objBrownieParent->transform()->SetParent(top ? top->transform() : nullptr, false);
    objBrownieParent->transform()->set_localScale({1, 1, 1});
    objBrownieParent->transform()->set_position({0, 0, 0});
}

void GameModeBrownie::CreateBlockList() {
    GameMgr& g = gm();
    CreatePreBlockParent();
    const int held = static_cast<int>(listPreParent.size());
    // New rows continue after those already held: at GameLevel 20 with 2 held, the first new level
    // is 23, and three rows get 23, 24 and 25.
    const int first = g.GameLevel + held + 1;
    int n = static_cast<int>(mySkill ? mySkill->SkillLevelData : 0.f);
    // Caps the total at LowCount. If that were 7, with 5 rows held and 4 asked for, 9 reaches the
    // limit of 8 and n becomes 2.
    if (n + held >= LowCount + 1) n = LowCount - held;
    eng::Debug::Log("nSkillLevelData = " + std::to_string(mySkill ? mySkill->SkillLevelData : 0.f));
    eng::Debug::Log("MakeNum = " + std::to_string(n));
    listLevel.clear();
    for (int i = 0; i < n; ++i)
        listLevel.push_back(first + i);
    if (!_BlockMgr || !_PoolMgr) return;
    for (int32_t level : listLevel) {
        BlockMgr::ClearBoolArray(_BlockMgr->bCheckBlock);
        if (_CalcBlock) _CalcBlock->isExistData(level);
        // When the pool has no row to give, a new one is built with the component the code below
        // needs.
        eng::GameObject* obj = _PoolMgr->PopObject(PoolMgr::BlockType::eParentObj);
        if (!obj) {
            obj = eng::GameObject::Create(std::string(PlayNames::kBlockRow));
            obj->AddComponent<ParentBlockCtrl>();
        }
        auto* row = obj->GetComponent<ParentBlockCtrl>();
        obj->transform()->SetParent(objBrownieParent->transform(), true);
        obj->SetActive(true);
        listPreParent.emplace_back(row);
        const eng::Vector3 cell0 = _BlockMgr->VecNewBlockPos[0];
        obj->transform()->set_position({-1000, cell0.y, cell0.z});
        row->ParentNum = 8;
        _BlockMgr->CreateBlock(obj);
        // The row is itself a BlockBaseCtrl and may turn up in this search, so it is left out and
        // just its blocks get the level as HP.
        for (BlockBaseCtrl* b : obj->GetComponentsInChildren<BlockBaseCtrl>(true))
            if (b != row) b->SetHp(level);
        _BlockMgr->CreateMultipleHp(obj);
    }
    // The board's own table row is the current turn's again.
    if (_CalcBlock) _CalcBlock->isExistData(g.GameLevel);
}

// Sets the layer on the whole tree below obj and resets scales to 1 on the way, except on objects
// with a TextMesh, which keep their own.
void GameModeBrownie::ChangeLayersRecursively(eng::GameObject* obj, int layer) {
    obj->set_layer(layer);
    if (!obj->GetComponent<eng::TextMesh>()) obj->transform()->set_localScale({1, 1, 1});
    for (int i = 0; i < obj->transform()->childCount(); ++i)
        ChangeLayersRecursively(obj->transform()->GetChild(i)->gameObject(), layer);
}

void GameModeBrownie::MoveBlock() {
    if (!objBrownieParent || !_BlockMgr) return;
    objBrownieParent->transform()->set_localPosition({0, 0, 0});
    const eng::Vector3 cell0 = _BlockMgr->VecNewBlockPos[0];
    for (size_t k = 0; k < listPreParent.size(); ++k) {
        ParentBlockCtrl* row = listPreParent[k].get();
        if (!row) continue;
        row->gameObject()->SetActive(true);
        // The row due first lies lowest. If LowCount were 7 and BlockHeight 95, a line would be
        // 100 high: row 0 would sit 700 below the new-row cell and row 1 600 below.
        const float lines = static_cast<float>(LowCount - static_cast<int>(k));
        row->transform()->set_localPosition({-1000, cell0.y - lines * (_BlockMgr->BlockHeight + 5), cell0.z});
    }
}

void GameModeBrownie::ActionBlock() {
    for (auto& ref : listPreParent) {
        ParentBlockCtrl* row = ref.get();
        if (!row) continue;
        row->gameObject()->SetActive(true);
        // The tween outlives this call, so it holds a Ref and checks it in case the row has been
        // destroyed meanwhile.
        eng::Ref<eng::Transform> t(row->transform());
        eng::Tween::Value(row->gameObject(), 0.f, kFlipDegrees, kFlipSeconds,
                          [t](float v) {
                              if (t) t->set_localEulerAngles({v, 0, 0});
                          })
            .Delay(kFlipDelay)
            .Ease(eng::Ease::OutQuad);
    }
}

void GameModeBrownie::EndMode() {
    StartCoroutine(CREndMode());
}

// The rows stay in listPreParent after this; they are moved out of the UI, put back on the default
// layer and hidden until BrownieBlock needs them.
eng::Routine GameModeBrownie::CREndMode() {
    co_await eng::WaitForSeconds{kEndSeconds};
    if (mySkill) mySkill->SkillEnd();
    ClosePreview();
    if (objBrownieParent) {
        ChangeLayersRecursively(objBrownieParent.get(), kDefaultLayer);
        objBrownieParent->transform()->SetParent(nullptr, true);
        objBrownieParent->transform()->set_localScale({1, 1, 1});
    }
    for (auto& ref : listPreParent) {
        ParentBlockCtrl* row = ref.get();
        if (!row) continue;
        // The flip may still be running, and it would write its angle over the reset below if it
        // were not stopped first.
        eng::Tween::Stop(row->gameObject());
        row->transform()->set_localEulerAngles({0, 0, 0});
        row->transform()->set_localScale({1, 1, 1});
        row->gameObject()->SetActive(false);
    }
    // The preview took the turn's aim and the skill buttons with the use: closing it gives them back.
    TouchPossible();
    SkillRoutine();
}

// Shared by the normal close and by ReStart. The backdrop, the UI manager and the board are each
// checked, so it also works when no preview is open.
void GameModeBrownie::ClosePreview() {
    if (objBrownieBG) eng::Destroy(objBrownieBG.get());
    objBrownieBG = nullptr;
    if (_UIMgr) {
        if (_UIMgr->BrownieCancel) _UIMgr->BrownieCancel->SetActive(false);
        _UIMgr->TouchReturnBtn();
    }
    if (_BlockMgr)
        for (auto& row : _BlockMgr->BlockParent)
            if (row) row->gameObject()->SetActive(true);
}

void GameModeBrownie::GameAgain() {
    GameMgr& g = gm();
    // Rows still held keep this mode in charge of the next turn. Up to level 7 the gold is set to
    // 0, so CreateGold goes straight on to the next row.
    if (!listPreParent.empty()) {
        InitGame();
        SearchOneBlockSkill();
        if (g.GameLevel <= 7) g.set_GoldNum(0);
        CreateGold();
        return;
    }
    DeletePreBlock();
    ChangeNormalMode();
    // The mode is read from the manager again, because ChangeNormalMode may have replaced it and
    // has marked this one for destruction.
    if (GameModeBase* mode = g.GameMode()) mode->GameStart();
}

void GameModeBrownie::CreateGold() {
    if (gm().GoldNum() > 0) {
        // The gold goes first; its last coin carries on to the next preview row.
        GameModeBase::CreateGold();
        return;
    }
    CheckBlockParent();
    BrownieBlock();
}

// Takes the same two steps as CreateGold does when there is no gold, so a turn with coins brings
// its row in after them.
void GameModeBrownie::CoinOnAnimation() {
    CheckBlockParent();
    BrownieBlock();
}

// Moves the front preview row into the board's list, places it at the new-row cell and lets the
// block manager move the board. An entry whose row is gone is dropped and the next one tried; with
// none left, the manager makes an ordinary new row.
void GameModeBrownie::BrownieBlock() {
    if (!_BlockMgr) return;
    if (listPreParent.empty()) {
        _BlockMgr->NewDownBlock();
        return;
    }
    ParentBlockCtrl* row = listPreParent.front().get();
    listPreParent.erase(listPreParent.begin());
    if (!row) {
        BrownieBlock();
        return;
    }
    _BlockMgr->BlockParent.emplace_back(row);
    const eng::Vector3 cell0 = _BlockMgr->VecNewBlockPos[0];
    eng::GameObject* all = eng::GameObject::Find(PlayNames::kAllBlock);
    row->transform()->SetParent(all ? all->transform() : nullptr, true);
    row->transform()->set_position({-1000, cell0.y, cell0.z});
    row->gameObject()->SetActive(true);
    _BlockMgr->MoveBlock();
}

// The skill in use is ended and the coroutines stopped before the preview is taken down, so a
// pending CREndMode cannot resume afterwards. The normal mode is looked up before ChangeNormalMode
// destroys this object, and the restart is then passed to it.
void GameModeBrownie::ReStart() {
    EndSkillInUse();
    StopAllCoroutines();
    ClosePreview();
    DeletePreBlock();
    GameModeNormal* normal = nullptr;
    if (eng::GameObject* obj = eng::GameObject::Find(PlayNames::kGameMode))
        normal = obj->GetComponent<GameModeNormal>();
    ChangeNormalMode();
    if (normal) normal->ReStartGame();
}

// Rows are handed back through PushOneLine before the parent is destroyed, since they may still be
// its children.
void GameModeBrownie::DeletePreBlock() {
    for (auto& ref : listPreParent)
        if (ref && _BlockMgr) _BlockMgr->PushOneLine(ref->gameObject());
    listPreParent.clear();
    if (objBrownieParent) eng::Destroy(objBrownieParent.get());
    objBrownieParent = nullptr;
}

// Restores the GMNormal pointer that CreatePreviewBlock took over, then destroys this mode's
// object even when no normal mode is found. Callers should therefore use just locals and the game
// manager afterwards.
void GameModeBrownie::ChangeNormalMode() {
    GameMgr& g = gm();
    eng::GameObject* obj = eng::GameObject::Find(PlayNames::kGameMode);
    auto* normal = obj ? obj->GetComponent<GameModeNormal>() : nullptr;
    if (normal) {
        g.GMNormal = normal;
        g.ChangeGameMode(normal);
    }
    eng::Destroy(gameObject());
}
