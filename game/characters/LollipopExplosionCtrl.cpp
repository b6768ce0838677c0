/*
 * Plays the explosion once, then reports the column to the roulette's Damage and destroys itself;
 * without a skeleton it reports at once.
 */
#include "characters/LollipopExplosionCtrl.h"

#include "characters/LollipopSkillAni.h"

void LollipopExplosionCtrl::Play() {
    if (!skelAni) {
        Finish();
        return;
    }
    skelAni->Initialize(true);
    auto entry = skelAni->state().SetAnimation(0, "animation", false);
    eng::Ref<LollipopExplosionCtrl> self(this);
    // Shared, since Add returns the id only after the lambda exists.
    auto id = std::make_shared<int>(-1);
    eng::TrackEntry* e = entry.get();
    *id = entry->Complete.Add([self, id, e](eng::TrackEntry&) {
        e->Complete.Remove(*id);
        if (self) self->Finish();
    });
}

void LollipopExplosionCtrl::Finish() {
    if (mySkillAni) mySkillAni->Damage(nBlockPos);
    eng::Destroy(gameObject());
}
