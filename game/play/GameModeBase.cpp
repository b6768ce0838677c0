/*
 * Carries a turn from its start to the new row, and decides after the row move whether play goes
 * on. GameStart stops if prizes wait; otherwise it resets the turn, fires one stored effect per
 * list and places gold, and the last coin or an empty gold count brings in the next row.
 * GameOverCheck then opens the touch and skill gates, clears the end-line row or ends the game.
 * Skill modes return through the HandBack methods, and a restart goes through EndSkillInUse. The
 * steps rely on the manager references that initLocalValue copies.
 */
#include "play/GameModeBase.h"

#include "blocks/BlackHoleBaseCtrl.h"
#include "blocks/BlockMgr.h"
#include "blocks/BlockSkillBase.h"
#include "blocks/CalcBlock.h"
#include "blocks/ChameleonCtrl.h"
#include "blocks/FreezeHoneyCtrl.h"
#include "blocks/GoldBlockCtrl.h"
#include "blocks/ParentBlockCtrl.h"
#include "blocks/PoolMgr.h"
#include "blocks/SlotBlockCtrl.h"
#include "characters/CharMgr.h"
#include "common/AniMgr.h"
#include "common/PlayNames.h"
#include "common/SoundMgr.h"
#include "common/TutorialTarget.h"
#include "data/DataMgr.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Debug.h"
#include "engine/physics/BoxCollider2D.h"
#include "play/BallCtrl.h"
#include "play/BallMgr.h"
#include "play/GameModeNormal.h"
#include "play/PlaySave.h"
#include "play/UIMgr.h"
#include "play/WallMgr.h"

// ---------------------------------------------------------------- gates

void GameModeBase::TouchPossible() {
    eng::Debug::Log("Logic TouchPossible");
    if (UIMgr* ui = gm().UIMgr(); ui && ui->objTouchControl && !ui->objTouchControl->activeSelf())
        ui->objTouchControl->SetActive(true);
}

void GameModeBase::TouchNotPossible() {
    eng::Debug::Log("Logic TouchNotPossible");
    if (UIMgr* ui = gm().UIMgr(); ui && ui->objTouchControl && ui->objTouchControl->activeSelf())
        ui->objTouchControl->SetActive(false);
}

// True shows the blocking object and so shuts the skill buttons; false opens them.
void GameModeBase::SkillTouchBlock(bool block) {
    if (eng::GameObject* blocker = gm().ObjSkillBlock()) blocker->SetActive(block);
}

void GameModeBase::BallShineFalse() {
    if (eng::GameObject* ball = gm().ObjFirstDownBall())
        if (auto* c = ball->GetComponent<BallCtrl>(); c && c->Shine) c->Shine->gameObject()->SetActive(false);
}

void GameModeBase::BallShineTrue() {
    if (eng::GameObject* ball = gm().ObjFirstDownBall())
        if (auto* c = ball->GetComponent<BallCtrl>(); c && c->Shine) c->Shine->gameObject()->SetActive(true);
}

// Copies the references held by GameMgr at this moment. Many steps test these copies and skip
// their work when one is null, so a call made too early leaves parts of the turn undone without an
// error.
void GameModeBase::initLocalValue() {
    GameMgr& g = gm();
    _BlockMgr = g.BlockMgr();
    _BallMgr = g.BallMgr();
    _CharMgr = g.CharMgr();
    _PoolMgr = g.PoolMgr();
    _DataMgr = g.DataMgr();
    _UIMgr = g.UIMgr();
    _AniMgr = g.AniMgr();
    _CalcBlock = g.CalcBlock();
    GMNormal = g.GMNormal;
}

bool GameModeBase::InTutorialStep(TutorialState state) const {
    // The saved flag is tested first, so a finished tutorial needs no scene lookup.
    if (PlaySave::TutorialDone()) return false;
    const TutorialTarget* t = TutorialTarget::InScene();
    return t && t->Step() == state;
}

bool GameModeBase::isRecallRefused() const {
    return InTutorialStep(TutorialState::Skillready);
}

// ---------------------------------------------------------------- hand-back

void GameModeBase::HandBackNextTurn() {
    GameMgr& g = gm();
    // The switch comes before RemoveMode, so the current mode is already the one that stays when
    // this object is shut down. When this mode is itself GMNormal, both steps do nothing and only
    // the turn start runs.
    if (g.GMNormal && g.GMNormal.get() != this) g.ChangeGameMode(g.GMNormal.get());
    RemoveMode();
    // Started through GameMgr and not on this object, which may now be disabled and waiting for
    // destruction.
    if (GameModeBase* mode = g.GameMode()) mode->GameStart();
}

void GameModeBase::HandBackSameTurn() {
    GameMgr& g = gm();
    if (g.GMNormal && g.GMNormal.get() != this) g.ChangeGameMode(g.GMNormal.get());
    RemoveMode();
    // No GameStart here, so the turn number, the rows and the gold stay as they are and the player
    // aims again in the same turn.
    if (GameModeBase* mode = g.GameMode()) {
        mode->TouchPossible();
        mode->SkillTouchBlock(false);
    }
}

void GameModeBase::RemoveMode() {
    GameMgr& g = gm();
    // The mode to return to and an object with the game mode's own name are never removed;
    // everything after this line is for skill modes only.
    if (this == g.GMNormal.get() || gameObject()->name() == PlayNames::kGameMode) return;
    // Its routines and per-frame steps stop now; the object itself goes at the end of the frame.
    StopAllCoroutines();
    set_enabled(false);
    eng::Destroy(gameObject());
}

void GameModeBase::EndSkillInUse() {
    GameMgr& g = gm();
    // Firing stops first, so no further ball is launched while the skill and its mode are being
    // cleared.
    if (g.BallMgr()) g.BallMgr()->StopFireBall();
    GameModeBase* current = g.GameMode();
    // The row preview is left out because it stands in for the normal mode and clears itself in
    // its own ReStart.
    const bool skillMode = current && current != g.GMNormal.get() &&
                           current->gameObject()->name() != PlayNames::kGameMode && !current->isRowPreview();
    // Runs while the mode is still current and its object still enabled; the skills' own leftovers
    // follow, and only then is the mode switched and removed.
    if (skillMode) current->ClearMode();
    if (::CharMgr* chars = g.CharMgr())
        for (Character* c : chars->GetCharacter())
            if (c->skill) c->skill->ClearForRestart();
    if (skillMode) {
        if (g.GMNormal) g.ChangeGameMode(g.GMNormal.get());
        current->RemoveMode();
    }
    // The collider of the bottom wall may be off when a skill is cut short, so it is switched on
    // whether or not a skill mode was current.
    if (eng::GameObject* bottom = eng::GameObject::Find(PlayNames::kBottomWall))
        if (auto* box = bottom->GetComponent<eng::BoxCollider2D>()) box->set_enabled(true);
}

// ---------------------------------------------------------------- restart

void GameModeBase::ReStart() {
    GameMgr& g = gm();
    EndSkillInUse();
    StopAllCoroutines();
    // The mode to return to may be the row preview, which clears itself before the normal restart.
    if (g.GMNormal && g.GMNormal.get() != this && g.GMNormal->isRowPreview()) {
        // Returns straight after, so the normal restart below does not run a second time. The test
        // that GMNormal is not this object keeps the call from recursing into itself.
        g.GMNormal->ReStart();
        return;
    }
    if (g.GMNormal) g.ChangeGameMode(g.GMNormal.get());
    if (auto* normal = g.GMNormal ? g.GMNormal->GetComponent<GameModeNormal>() : nullptr)
        normal->ReStartGame();
}

// ---------------------------------------------------------------- turn start

void GameModeBase::GameStart() {
    eng::Debug::Log("Logic Game Start");
    // Nothing of the turn has changed yet at this point, so a start held back by prizes has not
    // used up a turn number.
    if (CheckPrizeList()) return;
    InitGame();
    SearchOneBlockSkill();
    // InitGame has already raised GameLevel, so this tests the new turn: turn 7 still drops its
    // gold, turn 8 keeps it.
    if (gm().GameLevel <= 7) gm().set_GoldNum(0);
    CreateGold();
}

// Returns true whenever a prize waits, even if there is no popup to show, so the caller must stop
// the turn start on true.
bool GameModeBase::CheckPrizeList() {
    GameMgr& g = gm();
    if (g.listPrizeSilver.empty() && g.listPrizeGold.empty() && g.listPrizeRainbow.empty()) return false;
    if (_UIMgr && _UIMgr->objPrizePopUp) {
        _UIMgr->objPrizePopUp->SetActive(true);
        if (auto* a = _UIMgr->objPrizePopUp->GetComponent<eng::Animator>()) a->SetTrigger("RewardOnEnable");
    }
    return true;
}

void GameModeBase::InitGame() {
    if (_AniMgr && _AniMgr->WitchAni) _AniMgr->WitchAni->state().SetAnimation(0, "wait", true);
    if (eng::GameObject* bottom = eng::GameObject::Find(PlayNames::kBottomWall))
        if (auto* box = bottom->GetComponent<eng::BoxCollider2D>()) box->set_enabled(true);
    initCameleon();
    initSetting();
}

// Brings back chameleons hidden during the volley and gives the block they had become to the
// board's PushObjectOne. The search includes inactive children, since hidden chameleons would
// otherwise be missed.
void GameModeBase::initCameleon() {
    if (!_BlockMgr) return;
    for (auto& row : _BlockMgr->BlockParent) {
        if (!row) continue;
        for (BlockBaseCtrl* block : row->gameObject()->GetComponentsInChildren<BlockBaseCtrl>(true)) {
            ChameleonCtrl* chameleon = block->chamelCtrl();
            if (!chameleon) continue;
            chameleon->gameObject()->SetActive(true);
            if (auto* skel = chameleon->GetComponent<eng::SkeletonAnimation>())
                skel->state().SetAnimation(0, "wait", true);
            if (block->GetComponent<BlackHoleBaseCtrl>()) _BlockMgr->PushObjectOne(chameleon->gameObject());
            // Without a recorded replacement object, the block's own object is handed over
            // instead.
            _BlockMgr->PushObjectOne(chameleon->objBlock ? chameleon->objBlock.get() : block->gameObject());
        }
    }
}

// Resets the per-turn counters and sets up the balls. The order matters: the level rises before
// the score label is set, and the launch point is taken before the added balls are made there.
void GameModeBase::initSetting() {
    GameMgr& g = gm();
    if (eng::GameObject* walls = eng::GameObject::Find(PlayNames::kWallMgr))
        if (auto* wm = walls->GetComponent<WallMgr>()) wm->init();
    std::fill(g.bSugarCombo.begin(), g.bSugarCombo.end(), false);
    g.GameLevel += 1;
    if (_UIMgr) {
        _UIMgr->SetScore(g.GameLevel);
        _UIMgr->initHitNum();
    }
    g.DeleteBlockPoint = 0;
    if (_AniMgr && _AniMgr->HitEventAni) _AniMgr->HitEventAni->gameObject()->SetActive(false);
    g.set_DownBallCount(0);
    // The first ball that landed last turn fixes the new launch point; without one it is the
    // middle of the line at fBallPosY.
    eng::Vector3 launch = g.ObjFirstDownBall() ? g.ObjFirstDownBall()->transform()->position()
                                               : eng::Vector3{0, g.fBallPosY, 0};
    g.vecFirstBallDownPos = launch;
    CreateAddBall(launch);
    // Counted after CreateAddBall so that this turn's new balls are included: 10 balls with 2
    // added give 12.
    if (_BallMgr) g.AllBallCount = static_cast<int>(_BallMgr->ListBall().size());
    if (_UIMgr) _UIMgr->initUIMgr();
    if (g.ObjFirstDownBall()) g.ObjFirstDownBall()->SetActive(true);
    if (_BallMgr) _BallMgr->initGame();
    if (_BlockMgr) _BlockMgr->CheckBlackHole();
    // A static count shared by all black holes, so it would run on from the last volley if it were
    // not cleared here.
    BlackHoleBaseCtrl::nDisableBallCount = 0;
    DeleteFreezeHoney();
    if (_UIMgr) _UIMgr->SetBallLabel();
    BallShineTrue();
    if (_CharMgr)
        for (Character* c : _CharMgr->GetCharacter())
            if (c->skill) c->skill->RemoveEffectSkill();
}

void GameModeBase::CreateAddBall(eng::Vector3 position) {
    GameMgr& g = gm();
    if (!_BallMgr) return;
    for (int i = 0; i < g.PlusBallCount(); ++i)
        _BallMgr->MakeBall(position);
    _BallMgr->CheckBallCount();
    // Cleared once the balls exist; otherwise the next turn start would make the same ones again.
    g.set_PlusBallCount(0);
}

void GameModeBase::DeleteFreezeHoney() {
    eng::GameObject* holder = eng::GameObject::Find(PlayNames::kFreezeAll);
    if (!holder) return;
    for (FreezeHoneyCtrl* honey : holder->GetComponentsInChildren<FreezeHoneyCtrl>())
        honey->ReduceAlpha();
}

// Each list gives up at most one effect per turn; the rest stay queued for later turns.
void GameModeBase::SearchOneBlockSkill() {
    for (auto* list : gm().ListOneBlockSkill)
        if (list) ExcuteOneBlockSkill(*list);
}

// Works on the owner's list by reference, so what is erased here is gone from the owner's queue
// too.
void GameModeBase::ExcuteOneBlockSkill(std::vector<eng::Ref<eng::GameObject>>& list) {
    // Effects whose object went meanwhile are skipped, not used.
    while (!list.empty() && !list.front())
        list.erase(list.begin());
    bool used = !list.empty();
    if (used) {
        eng::GameObject* effect = list.front().get();
        if (auto* skill = effect->GetComponent<BlockSkillBase>()) skill->DoBlockSkill();
        // The entry leaves the queue before its object is destroyed, so the same effect cannot be
        // picked again next turn.
        list.erase(list.begin());
        eng::Destroy(effect);
    }
    if (_AniMgr && _AniMgr->aniPower) _AniMgr->aniPower->gameObject()->SetActive(used);
}

void GameModeBase::CreateGold() {
    eng::Debug::Log("Logic CreateGold");
    // True means the tutorial holds the turn here: no gold is placed and no row comes in.
    if (CheckTutoBlockBreak()) {
        eng::Debug::Log("Logic CheckTutoBlockBreak false");
        return;
    }
    eng::Debug::Log("Logic CheckTutoBlockBreak true");
    if (gm().GoldNum() > 0) {
        // The coins appear over several frames, so the new row must wait for CoinOnAnimation and
        // not be requested here.
        goldRoutine_ = StartCoroutine(CRGold());
        return;
    }
    eng::Debug::Log("Logic CreateGold <0");
    // Emptied rows go first, so the board is tidy before the next row enters.
    CheckBlockParent();
    if (_BlockMgr) _BlockMgr->NewDownBlock();
}

// In the skill step, a turn without a ready skill (SkillTurn 0) gives touch and the return button
// back and keeps the board still. As soon as one skill is ready it returns false and the turn runs
// as usual.
bool GameModeBase::CheckTutoBlockBreak() {
    if (!InTutorialStep(TutorialState::Skillready)) return false;
    if (_CharMgr)
        for (Character* c : _CharMgr->GetCharacter())
            if (c->skill && c->skill->SkillTurn == 0) return false;
    TouchPossible();
    if (_UIMgr) _UIMgr->TouchReturnBtn();
    return true;
}

void GameModeBase::CheckBlockParent() {
    eng::Debug::Log("CheckBlockParent");
    if (!_BlockMgr) return;
    auto& rows = _BlockMgr->BlockParent;
    // Walks from the back so that an erase does not shift rows still to be visited. Null entries
    // are erased as well, but only live rows go back to the pool.
    for (int i = static_cast<int>(rows.size()) - 1; i >= 0; --i) {
        ParentBlockCtrl* row = rows[static_cast<size_t>(i)].get();
        if (row && row->transform()->childCount() > 0) continue;
        rows.erase(rows.begin() + i);
        if (row && _PoolMgr) _PoolMgr->PushObject(row->gameObject());
    }
}

void GameModeBase::ClearBoolArray(std::array<bool, kCells>& flags) {
    flags.fill(false);
}

void GameModeBase::SetbCheckBlock(std::array<bool, kCells>& flags, BlockBaseCtrl& block) {
    BlockMgr::MarkCells(block, flags);
}

// Puts one coin in the lowest free cell of the row and returns false if the row is full. With
// cells 0 and 1 taken, the coin goes to cell 2.
bool GameModeBase::CreateBlockGold(std::array<bool, kCells>& flags, ParentBlockCtrl& row) {
    for (int c = 0; c < kCells; ++c) {
        if (flags[static_cast<size_t>(c)]) continue;
        // Counted down before the coin is made, so the test for 0 marks the last one: with 2 coins
        // left the first call passes false, the second true.
        gm().set_GoldNum(gm().GoldNum() - 1);
        CreateBlockGold(row, c, gm().GoldNum() == 0);
        return true;
    }
    return false;
}

void GameModeBase::CreateBlockGold(ParentBlockCtrl& row, int cell, bool last) {
    if (!_PoolMgr) return;
    eng::GameObject* obj = _PoolMgr->PopObject(PoolMgr::BlockType::eGoldBlock);
    auto* gold = obj ? obj->GetComponent<GoldBlockCtrl>() : nullptr;
    if (!gold) return;
    gold->initPop(row.transform(), PoolMgr::BlockType::eGoldBlock, cell);
    if (SoundMgr* s = gm().SoundMgr()) s->PlaySfxSound(SoundMgr::eSound::GetItem_AddCoin);
    eng::SkeletonAnimation* coin = gold->CoinAni.get();
    if (!coin) {
        // Without an animation there is no completion to wait for, so the last coin moves the turn
        // on directly.
        if (last) CoinOnAnimation();
        return;
    }
    auto on = coin->state().SetAnimation(0, "on", false);
    coin->state().AddAnimation(0, "spin", true, 0.5f);
    if (!last) return;
    // The callback can outlive this mode, so it holds a Ref and tests it before the call.
    eng::Ref<GameModeBase> self(this);
    // Registered for the last coin only; doing it for each coin would bring in several rows in one
    // turn.
    on->Complete.AddOnce([self](eng::TrackEntry&) {
        if (self) self->CoinOnAnimation();
    });
}

// Places one coin per pass, newest row first, and waits kGoldGapSeconds between passes. Occupied
// cells are worked out again for each coin, so the coin just placed counts as taken on the next
// pass.
eng::Routine GameModeBase::CRGold() {
    std::array<bool, kCells> flags{};
    while (gm().GoldNum() > 0) {
        bool placed = false;
        // Read afresh for each coin because the board may change during the wait; the copy keeps
        // the row indexes steady within the pass.
        auto rows = _BlockMgr ? _BlockMgr->BlockParent : std::vector<eng::Ref<ParentBlockCtrl>>{};
        for (int i = static_cast<int>(rows.size()) - 1; i >= 0 && !placed; --i) {
            ParentBlockCtrl* row = rows[static_cast<size_t>(i)].get();
            if (!row) continue;
            ClearBoolArray(flags);
            for (BlockBaseCtrl* block : row->gameObject()->GetComponentsInChildren<BlockBaseCtrl>(true)) {
                if (block->BlockType() == PoolMgr::BlockType::eParentObj) continue;
                // Sub-parts (a shield, an arrow's inner part, a slot reel) take no cell of their own.
                if (BlockMgr::isSubPart(*block)) continue;
                SetbCheckBlock(flags, *block);
            }
            placed = CreateBlockGold(flags, *row);
        }
        if (!placed) {
            // No free cell on the board: the gold that does not fit is dropped and the turn goes on.
            eng::Debug::Log("No free cell for " + std::to_string(gm().GoldNum()) + " gold; dropped");
            gm().set_GoldNum(0);
            // No last coin will finish its animation in this case, so the turn has to be carried
            // on from here.
            CoinOnAnimation();
            co_return;
        }
        // The last coin's "on" animation carries the turn on.
        co_await eng::WaitForSeconds{kGoldGapSeconds};
    }
}

void GameModeBase::CoinOnAnimation() {
    CheckBlockParent();
    if (_BlockMgr) _BlockMgr->NewDownBlock();
}

void GameModeBase::SetGoldNum(int count) {
    gm().set_GoldNum(count);
}

// ---------------------------------------------------------------- after the row move

bool GameModeBase::isNotGameOver() const {
    eng::Debug::Log("Logic isNotGameOver");
    // An empty board or a missing front row cannot end the game, so it counts as going on.
    if (!_BlockMgr || _BlockMgr->BlockParent.empty() || !_BlockMgr->BlockParent.front()) return true;
    // The front entry is the row nearest the end line; it has reached the line once ParentNum is 0
    // or less.
    return _BlockMgr->BlockParent.front()->ParentNum > 0;
}

void GameModeBase::GameOverCheck() {
    if (isNotGameOver()) {
        // Both checks return true when they have dealt with the gates themselves or shown
        // something, so the gates below must not be opened again. The tutorial comes first and
        // keeps the info boxes away until it is finished.
        if (isTutorialPlay()) return;
        if (isFirstShowBox()) return;
        gm().TouchRoutine();
        gm().SkillRoutine();
        if (_UIMgr) _UIMgr->TouchReturnBtn();
        return;
    }
    if (isGameOverBlockType()) {
        GameOver();
        return;
    }
    DoEndLinePlay();
}

// Looks at the front row only, inactive blocks included. One block that reports isGameOverBlock is
// enough, and slot blocks are passed over.
bool GameModeBase::isGameOverBlockType() const {
    ParentBlockCtrl* row =
        _BlockMgr && !_BlockMgr->BlockParent.empty() ? _BlockMgr->BlockParent.front().get() : nullptr;
    if (row)
        for (BlockBaseCtrl* block : row->gameObject()->GetComponentsInChildren<BlockBaseCtrl>(true)) {
            if (block->GetComponent<SlotBlockCtrl>()) continue;
            if (block->isGameOverBlock()) {
                eng::Debug::Log("Logic isGameOverBlockType true");
                return true;
            }
        }
    eng::Debug::Log("Logic isGameOverBlockType false");
    return false;
}

void GameModeBase::DoEndLinePlay() {
    ParentBlockCtrl* row =
        _BlockMgr && !_BlockMgr->BlockParent.empty() ? _BlockMgr->BlockParent.front().get() : nullptr;
    if (!row) return;
    // Gathered before the first DoEndLine, because ending one block may change the row's children
    // or remove another block; the Ref test below skips those that have gone.
    std::vector<eng::Ref<BlockBaseCtrl>> blocks;
    for (BlockBaseCtrl* block : row->gameObject()->GetComponentsInChildren<BlockBaseCtrl>(true))
        if (block->BlockType() != PoolMgr::BlockType::eParentObj && !block->GetComponent<SlotBlockCtrl>())
            blocks.push_back(block);
    for (auto& block : blocks)
        if (block) block->DoEndLine();
    // A row whose blocks had all gone already (or that held only parts) is cleared at once.
    EndLineObject();
}

// May be called once for each block that leaves; the call that finds the row empty removes it and
// opens the gates. Later calls stop at the ParentNum test, because the next row is then in front
// and still above the line.
void GameModeBase::EndLineObject() {
    if (!_BlockMgr || _BlockMgr->BlockParent.empty()) return;
    ParentBlockCtrl* row = _BlockMgr->BlockParent.front().get();
    if (row && row->ParentNum > 0) return;
    if (row && row->transform()->childCount() > 0) return;
    // Taken off the board before it goes to the pool, so BlockParent does not keep a row that can
    // be handed out again.
    _BlockMgr->BlockParent.erase(_BlockMgr->BlockParent.begin());
    if (row && _PoolMgr) _PoolMgr->PushObject(row->gameObject());
    gm().TouchRoutine();
    gm().SkillRoutine();
    if (_UIMgr) _UIMgr->TouchReturnBtn();
}
