#include "characters/RollCakeSkill.h"

#include "blocks/BlockMgr.h"
#include "blocks/ChameleonCtrl.h"
#include "blocks/ParentBlockCtrl.h"
#include "characters/OnFieldChar.h"
#include "characters/RollCakeStrawCtrl.h"
#include "common/AniMgr.h"
#include "common/ComMethod.h"
#include "common/SoundMgr.h"
#include "engine/core/Debug.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UILabel.h"
#include "play/GameMgr.h"
#include "play/GameModeBase.h"

namespace {
constexpr float kFirstDelay = 0.2f;
constexpr float kDelayStep = 0.05f;
constexpr float kMoveSeconds = 0.5f;
// A row this close below the new-row line, or above it, has left the board.
constexpr float kTopSlack = 10.f;
constexpr float kStrawFirstX = -259.f;
constexpr float kStrawGap = 100.f;
constexpr float kStrawY = -288.f;
}  // namespace

void RollCakeSkill::Start() {
    ShowCounter();
    initSkillTypeChar();
}

void RollCakeSkill::ShowCounter() {
    if (label) label->set_text(SkillTurn == 0 ? std::string() : std::to_string(SkillTurn));
}

void RollCakeSkill::initSkillTypeChar() {
    initSkillType(CharAniType::eCharAni, CharTouchType::eNone);
}

void RollCakeSkill::SkillSound() {
    if (::SoundMgr* s = gm()->SoundMgr()) s->playSkillSound(SoundMgr::eCharSound::SkillVoice_Rollcake);
}

void RollCakeSkill::ShowLaunchBall(bool on) {
    if (eng::GameObject* ball = gm()->ObjFirstDownBall()) ball->SetActive(on);
}

void RollCakeSkill::ActCharAni() {
    GameMgr* g = gm();
    if (::SoundMgr* s = g->SoundMgr()) s->PlaySfxSound(SoundMgr::eSound::SkillPlay_Rollcake);
    ShowLaunchBall(false);
    eng::SkeletonAnimation* act = OnFieldChar::Show(*this, 0);
    if (GameModeBase* mode = g->GameMode()) mode->BallShineFalse();
    PlayStrawBerryAni();
    if (!act) {
        ActiveEnd();
        return;
    }
    auto entry = act->state().SetAnimation(0, "active", false);
    eng::Ref<RollCakeSkill> self(this);
    auto id = std::make_shared<int>(-1);
    eng::TrackEntry* e = entry.get();
    *id = entry->Complete.Add([self, id, e](eng::TrackEntry&) {
        e->Complete.Remove(*id);
        if (self) self->ActiveEnd();
    });
}

void RollCakeSkill::ActiveEnd() {
    for (auto& s : listStrawBerry)
        if (s) s->SetActive(false);
    Push(static_cast<int>(SkillLevelData));
}

std::vector<ParentBlockCtrl*> RollCakeSkill::Rows() const {
    std::vector<ParentBlockCtrl*> rows;
    if (::BlockMgr* board = gm()->BlockMgr())
        for (auto& r : board->BlockParent)
            if (r) rows.push_back(r.get());
    return rows;
}

void RollCakeSkill::Push(int n) {
    nUpNum = n;
    nCount = 0;
    ::BlockMgr* board = gm()->BlockMgr();
    std::vector<ParentBlockCtrl*> rows = Rows();
    rowsMoving_ = static_cast<int>(rows.size());
    if (!board || rows.empty()) {
        // Nothing to wait for: the push is over at once.
        ClearTop();
        return;
    }
    const float height = board->DownMoveHeight * static_cast<float>(n);
    float delay = kFirstDelay;
    eng::Ref<RollCakeSkill> self(this);
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        ParentBlockCtrl* row = *it;
        row->ParentNum += n;
        delay += kDelayStep;
        eng::Tween::MoveBy(row->gameObject(), {0, height}, kMoveSeconds)
            .Delay(delay)
            .Ease(eng::Ease::OutQuad)
            .OnComplete(this, [self] {
                if (self) self->MoveEnd();
            });
    }
}

void RollCakeSkill::MoveEnd() {
    ++nCount;
    if (nCount < rowsMoving_) return;
    nCount = 0;
    ClearTop();
}

void RollCakeSkill::ClearTop() {
    if (::BlockMgr* board = gm()->BlockMgr(); board && !board->VecNewBlockPos.empty()) {
        const float top = board->VecNewBlockPos[0].y - kTopSlack;
        std::vector<ParentBlockCtrl*> rows = Rows();
        for (auto it = rows.rbegin(); it != rows.rend(); ++it)
            if ((*it)->transform()->position().y >= top) board->PushOneLine((*it)->gameObject());
    }
    // Only the chameleons on show change; a hidden one would never finish.
    for (ParentBlockCtrl* row : Rows())
        for (ChameleonCtrl* c : row->gameObject()->GetComponentsInChildren<ChameleonCtrl>(false))
            c->DoChameleon(row);
    StartCoroutine(CRChameleon());
}

eng::Routine RollCakeSkill::CRChameleon() {
    for (;;) {
        bool busy = false;
        for (ParentBlockCtrl* row : Rows())
            for (ChameleonCtrl* c : row->gameObject()->GetComponentsInChildren<ChameleonCtrl>(false))
                if (!c->isCreateFinish) busy = true;
        if (!busy) break;
        co_await eng::NextFrame{};
    }
    ShowLaunchBall(true);
    SkillEnd();
    if (GameModeBase* mode = gm()->GameMode()) mode->TouchPossible();
}

void RollCakeSkill::PlayStrawBerryAni() {
    ::AniMgr* ani = gm()->AniMgr();
    if (listStrawBerry.empty() && ani && !ani->objStrawBerryAni.empty()) {
        for (int i = 0; i < kStrawBerries; ++i) {
            eng::GameObject* s = ComMethod::CreatePrefab(ani->objStrawBerryAni, {});
            if (!s) break;
            s->SetActive(false);
            listStrawBerry.emplace_back(s);
        }
    }
    for (size_t i = 0; i < listStrawBerry.size(); ++i) {
        eng::GameObject* s = listStrawBerry[i].get();
        if (!s) continue;
        s->SetActive(false);
        s->transform()->set_position({kStrawFirstX + kStrawGap * static_cast<float>(i), kStrawY, 0});
        if (auto* straw = s->GetComponent<RollCakeStrawCtrl>()) straw->PlayTween();
    }
}
