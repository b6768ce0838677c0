/*
 * Shows the paid amount as floating text, plays the burst once without looping and destroys its
 * own object when the animation completes, or at once when there is no skeleton.
 */
#include "blocks/Coin_explodeCtrl.h"

#include "blocks/ExplosionTextCtrl.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"

void Coin_explodeCtrl::PlayAnimation(int gold) {
    nGetGold = gold;
    ExplosionTextCtrl::Spawn(gameObject(), "Ingame_TextEffect_Coinbox", gold);
    if (!skelAniExplode) {
        Finish();
        return;
    }
    auto entry = skelAniExplode->state().SetAnimation(0, "animation", false);
    eng::Ref<Coin_explodeCtrl> self = this;
    entry->Complete.Add([self](eng::TrackEntry&) {
        if (self) self->Finish();
    });
}

void Coin_explodeCtrl::Finish() {
    eng::Destroy(gameObject());
}
