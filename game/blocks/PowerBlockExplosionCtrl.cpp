/*
 * Plays the burst once when enabled, then spawns the text and destroys its own object.
 */
#include "blocks/PowerBlockExplosionCtrl.h"

#include "blocks/ExplosionTextCtrl.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"

void PowerBlockExplosionCtrl::OnEnable() {
    if (!skelAni) return;
    skelAni->Initialize(false);
    auto entry = skelAni->state().SetAnimation(0, "animation", false);
    // The callback holds a Ref and tests it, since the component may be gone when the animation
    // completes.
    eng::Ref<PowerBlockExplosionCtrl> self = this;
    entry->Complete.Add([self](eng::TrackEntry&) {
        if (self) self->Finish();
    });
}

void PowerBlockExplosionCtrl::Finish() {
    ExplosionTextCtrl::Spawn(gameObject(), "Ingame_TextEffect_BallPower");
    eng::Destroy(gameObject());
}
