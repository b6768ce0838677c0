/*
 * Plays a figure of its own and then runs the row push inherited from RollCakeSkill. ActCharAni
 * starts the figure, ActiveEnd hides it and calls Push, and the base class's PushDone comes back
 * to SkillEnd here. bOnce is set before the push and cleared in initSkill, so isUseSkill refuses a
 * second use until then.
 */
#include "characters/PretzelSkill.h"

#include "blocks/BlockMgr.h"
#include "blocks/ParentBlockCtrl.h"
#include "common/AniMgr.h"
#include "common/ComMethod.h"
#include "common/SoundMgr.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "play/GameMgr.h"
#include "play/GameModeBase.h"
#include "play/UIMgr.h"

void PretzelSkill::initSkillTypeChar() {
    // With the parent's button off, a tap on it doesn't start the use.
    if (eng::Transform* parent = transform()->parent())
        if (auto* button = parent->gameObject()->GetComponent<eng::UIButton>()) button->set_enabled(false);
    PassiveCharAniReady();
    if (uiSprCoolDown) uiSprCoolDown->set_fillAmount(0);
    initSkillType(CharAniType::eCharAni, CharTouchType::eNone);
}

void PretzelSkill::initSkill() {
    bOnce = false;
    set_bSkillCurrentUse(false);
    ResetSkillTurn();
    PassiveCharAniReady();
    if (uiSprCoolDown) uiSprCoolDown->set_fillAmount(0);
}

void PretzelSkill::SkillSound() {
    if (::SoundMgr* s = gm()->SoundMgr()) s->playSkillSound(SoundMgr::eCharSound::SkillVoice_Pretzel);
}

void PretzelSkill::ActCharAni() {
    GameMgr* g = gm();
    if (::SoundMgr* s = g->SoundMgr()) s->PlaySfxSound(SoundMgr::eSound::SkillPlay_Pretzel);
    ShowLaunchBall(false);
    if (GameModeBase* mode = g->GameMode()) mode->BallShineFalse();
    ::AniMgr* ani = g->AniMgr();
    // The figure is created on the first use and kept for later ones.
    if (!actAni_ && ani && !ani->objPretzelActAni.empty())
        actAni_ = ComMethod::CreatePrefab(ani->objPretzelActAni, {});
    auto* skel = actAni_ ? actAni_->GetComponent<eng::SkeletonAnimation>() : nullptr;
    // Without a skeleton no Complete event would come, so the push starts at once.
    if (!skel) {
        ActiveEnd();
        return;
    }
    actAni_->SetActive(true);
    if (CharAni) skel->set_skeletonDataAsset(CharAni->skeletonDataAsset());
    skel->Initialize(true);
    auto entry = skel->state().SetAnimation(0, "active", false);
    eng::Ref<PretzelSkill> self(this);
    // The handler's id is known only after Add returns, so the lambda shares it. The entry is held
    // as a raw pointer, since owning it from its own handler would make a cycle.
    auto id = std::make_shared<int>(-1);
    eng::TrackEntry* e = entry.get();
    *id = entry->Complete.Add([self, id, e](eng::TrackEntry&) {
        e->Complete.Remove(*id);
        if (self) self->ActiveEnd();
    });
}

void PretzelSkill::ActiveEnd() {
    if (actAni_) actAni_->SetActive(false);
    ActAniBackPos();
    bOnce = true;
    if (::UIMgr* ui = gm()->UIMgr()) ui->NotTouchReturnBtn();
    // The cast drops the fraction: a level value of 2.9 pushes 2 lines.
    Push(static_cast<int>(SkillLevelData));
}

void PretzelSkill::MoveEnd() {
    RollCakeSkill::MoveEnd();
    // The oldest row stood on the end line with its colliders off.
    ::BlockMgr* board = gm()->BlockMgr();
    // The rows are read again here, because the push may have changed which one is at the front.
    std::vector<ParentBlockCtrl*> rows = Rows();
    if (board && !rows.empty()) board->SetBlockBoxCollider(rows.front()->gameObject(), true);
}

// Skill::SkillEnd is not called, so the counter is not reset here. ActiveEnd has already put the
// shared figure back and PushDone has shown the launch ball.
void PretzelSkill::SkillEnd() {
    GameMgr* g = gm();
    if (::UIMgr* ui = g->UIMgr()) ui->TouchReturnBtn();
    g->TouchPossible();
    if (GameModeBase* mode = g->GameMode()) mode->SkillRoutine();
    set_bSkillCurrentUse(false);
}
