/*
 * Restarts the explosion animation on each enable and switches the object off when it completes.
 */
#include "characters/CandyCornExplosionCtrl.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"

void CandyCornExplosionCtrl::OnEnable() {
    if (!skelAni) return;
    auto entry = skelAni->state().SetAnimation(0, "animation", false);
    if (!entry) return;
    // Held as a Ref and tested in the callback, which may outlive the component.
    eng::Ref<CandyCornExplosionCtrl> self(this);
    entry->Complete.AddOnce([self](eng::TrackEntry& e) {
        if (self) self->Finish(e);
    });
}

void CandyCornExplosionCtrl::Finish(eng::TrackEntry&) {
    gameObject()->SetActive(false);
}
