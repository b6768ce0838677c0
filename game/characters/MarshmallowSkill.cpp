/*
 * Sends the board's item blocks flying and leaves it to GameModeMarshmellow to end the turn.
 * ActCharAni hides the ball, plays the figure's animation and starts ActSkillDelay. After a short
 * wait that routine installs the mode, counts the items and sets them off. The mode compares its
 * arrivals with nMarshBlockCount, so the two must start from zero together.
 */
#include "characters/MarshmallowSkill.h"

#include <algorithm>

#include "blocks/BlockBaseCtrl.h"
#include "blocks/BlockMgr.h"
#include "blocks/ParentBlockCtrl.h"
#include "characters/GameModeMarshmellow.h"
#include "characters/OnFieldChar.h"
#include "common/ComMethod.h"
#include "common/SoundMgr.h"
#include "engine/core/Debug.h"
#include "engine/ui/UILabel.h"
#include "play/GameMgr.h"

namespace {
constexpr float kStartSeconds = 0.1f;

// The item blocks on show, row by row in board order.
std::vector<BlockBaseCtrl*> Items() {
    std::vector<BlockBaseCtrl*> out;
    ::BlockMgr* board = GameMgr::Instance()->BlockMgr();
    if (!board) return out;
    for (auto& row : board->BlockParent) {
        if (!row) continue;
        for (BlockBaseCtrl* b : row->gameObject()->GetComponentsInChildren<BlockBaseCtrl>(false))
            if (MarshmallowSkill::isDeleteBlock(*b)) out.push_back(b);
    }
    return out;
}
}  // namespace

bool MarshmallowSkill::isDeleteBlock(const BlockBaseCtrl& block) {
    using BT = PoolMgr::BlockType;
    // These ten kinds fly; gold and plus blocks are not among them and stay on the board.
    static constexpr BT kItems[] = {BT::eFreeze,    BT::eCoin,        BT::eBlackHole, BT::ePower,
                                    BT::eSkillLow,  BT::eSkillMid,    BT::eSkillHigh, BT::ePrizeSilver,
                                    BT::ePrizeGold, BT::ePrizeRainBow};
    return std::find(std::begin(kItems), std::end(kItems), block.BlockType()) != std::end(kItems);
}

void MarshmallowSkill::Start() {
    if (label) label->set_text(SkillTurn == 0 ? std::string() : std::to_string(SkillTurn));
    initSkillType(CharAniType::eCharAni, CharTouchType::eNone);
}

void MarshmallowSkill::SkillSound() {
    if (::SoundMgr* s = gm()->SoundMgr()) s->playSkillSound(SoundMgr::eCharSound::SkillVoice_Marshmallow);
}

void MarshmallowSkill::ActCharAni() {
    GameMgr* g = gm();
    if (eng::GameObject* ball = g->ObjFirstDownBall()) ball->SetActive(false);
    nMarshBlockCount = 0;
    if (eng::SkeletonAnimation* act = OnFieldChar::Show(*this, 0))
        act->state().SetAnimation(0, "active", false);
    if (GameModeBase* mode = g->GameMode()) mode->BallShineFalse();
    if (::SoundMgr* s = g->SoundMgr()) s->PlaySfxSound(SoundMgr::eSound::SkillPlay_Marshmallow);
    StartCoroutine(ActSkillDelay());
}

eng::Routine MarshmallowSkill::ActSkillDelay() {
    co_await eng::WaitForSeconds{kStartSeconds};
    GameMgr* g = gm();
    nMarshBlockCount = 0;
    auto* mode = ComMethod::CreateGameMode<GameModeMarshmellow>(GameModeMarshmellow::kName);
    // The mode needs the skill to read the total and to end it on the last arrival.
    mode->mySkill = this;
    mode->nFinishCount = 0;
    g->ChangeGameMode(mode);
    std::vector<BlockBaseCtrl*> items = Items();
    // The count is finished before any block sets off. If three items were counted as they left,
    // an early arrival could meet a total of 1 and end the turn with two still to come.
    for (size_t i = 0; i < items.size(); ++i) {
        ++nMarshBlockCount;
        eng::Debug::Log("nMarshBlockCount = " + std::to_string(nMarshBlockCount));
    }
    // Without items there is no arrival to end the turn, so it is closed here.
    if (items.empty()) {
        SkillEnd();
        // The normal mode takes over before this one is destroyed, so the game is not left
        // pointing at a dead mode.
        if (g->GMNormal) g->ChangeGameMode(g->GMNormal.get());
        eng::Destroy(mode->gameObject());
        // Asked for again, because the calls must go to the mode now in charge and not to the one
        // just destroyed.
        if (GameModeBase* now = g->GameMode()) {
            now->TouchPossible();
            now->SkillRoutine();
        }
        co_return;
    }
    for (BlockBaseCtrl* b : items) {
        // A block without shake art sets off at once rather than keep the turn waiting for ever.
        if (b->animator)
            b->PlayShake();
        else
            b->SkillMarshmallow();
    }
}
