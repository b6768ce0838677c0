/*
 * Takes the player's choice of launch spot and ends the pudding's use. A press locks the whole row
 * and plays the animation; its end starts Delay, and Finish then moves the balls, ends the skill
 * and removes the row. The spot must be a child of the object that carries PuddingMgr, since both
 * the lock and the link to the skill are found through the parent.
 */
#include "characters/PuddingBlockCtrl.h"

#include "characters/PuddingMgr.h"
#include "characters/PuddingSkill.h"
#include "common/ComMethod.h"
#include "common/SoundMgr.h"
#include "engine/anim/SkeletonAnimation.h"
#include "play/BallMgr.h"
#include "play/GameMgr.h"
#include "play/GameModeBase.h"

void PuddingBlockCtrl::OnPress(bool pressed) {
    // Releases are ignored, and bTouch lets one press through in the spot's life.
    if (!pressed || bTouch) return;
    bTouch = true;
    GameMgr* g = GameMgr::Instance();
    objPudding = AniPudding.empty() ? nullptr : ComMethod::CreatePrefab(AniPudding, {});
    auto* skel = objPudding ? objPudding->GetComponent<eng::SkeletonAnimation>() : nullptr;
    if (objPudding) objPudding->transform()->set_position(transform()->position());
    if (eng::Transform* parent = transform()->parent())
        if (auto* row = parent->gameObject()->GetComponent<PuddingMgr>()) row->TouchFalse();
    if (::SoundMgr* s = g->SoundMgr()) s->playSkillSound(SoundMgr::eCharSound::SkillVoice_Pudding_Move);
    // With no animation to wait for, only the short pause remains.
    if (!skel) {
        StartCoroutine(Delay());
        return;
    }
    skel->Initialize(true);
    auto entry = skel->state().SetAnimation(0, "animation", false);
    eng::Ref<PuddingBlockCtrl> self(this);
    // The id is filled in after Add returns; the handler uses it to remove itself, so AniEnd runs
    // once.
    auto id = std::make_shared<int>(-1);
    eng::TrackEntry* e = entry.get();
    *id = entry->Complete.Add([self, id, e](eng::TrackEntry& t) {
        e->Complete.Remove(*id);
        if (self) self->AniEnd(t);
    });
}

void PuddingBlockCtrl::AniEnd(eng::TrackEntry&) {
    StartCoroutine(Delay());
}

eng::Routine PuddingBlockCtrl::Delay() {
    co_await eng::WaitForSeconds{kAfterSeconds};
    Finish();
}

void PuddingBlockCtrl::Finish() {
    GameMgr* g = GameMgr::Instance();
    if (objPudding) eng::Destroy(objPudding.get());
    objPudding = nullptr;
    // Only x comes from the spot; y and z stay those of the launch ball, so the balls keep their
    // height.
    const float x = transform()->position().x;
    if (eng::GameObject* launch = g->ObjFirstDownBall(); launch && g->BallMgr()) {
        const eng::Vector3 at = launch->transform()->position();
        for (auto& ball : g->BallMgr()->ListBall())
            if (ball) ball->transform()->set_position({x, at.y, at.z});
    }
    eng::Transform* parent = transform()->parent();
    auto* row = parent ? parent->gameObject()->GetComponent<PuddingMgr>() : nullptr;
    if (row && row->puddSkill) row->puddSkill->SkillEnd();
    // The row goes after its skill link has been used. This spot is its child, so the lines below
    // work with the local g alone.
    if (parent) eng::Destroy(parent->gameObject());
    if (GameModeBase* mode = g->GameMode()) {
        mode->TouchPossible();
        mode->SkillTouchBlock(false);
    }
}
