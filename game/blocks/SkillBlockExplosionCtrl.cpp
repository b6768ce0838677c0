/*
 * Plays the burst once when enabled, then spawns the text with nNumPercent and destroys its own
 * object.
 */
#include "blocks/SkillBlockExplosionCtrl.h"

#include "blocks/ExplosionTextCtrl.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"

void SkillBlockExplosionCtrl::OnEnable() {
    if (!skelAni) return;
    skelAni->Initialize(false);
    auto entry = skelAni->state().SetAnimation(0, "animation", false);
    // The Ref is tested in the callback because the component may be destroyed before the
    // animation completes.
    eng::Ref<SkillBlockExplosionCtrl> self = this;
    entry->Complete.Add([self](eng::TrackEntry&) {
        if (self) self->Finish();
    });
}

void SkillBlockExplosionCtrl::Finish() {
    ExplosionTextCtrl::Spawn(gameObject(), "Ingame_TextEffect_Skill", nNumPercent);
    eng::Destroy(gameObject());
}
