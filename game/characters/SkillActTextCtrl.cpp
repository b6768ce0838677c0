/*
 * Plays the skeleton's "animation" once and destroys its own object on completion. Without a
 * skeleton nothing here removes the object.
 */
#include "characters/SkillActTextCtrl.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"

void SkillActTextCtrl::Start() {
    auto* skel = GetComponent<eng::SkeletonAnimation>();
    if (!skel) return;
    // The callback tests this reference because the component may be gone before the track
    // completes.
    eng::Ref<SkillActTextCtrl> self(this);
    auto entry = skel->state().SetAnimation(0, "animation", false);
    entry->Complete.Add([self](eng::TrackEntry&) {
        if (self) self->AniFinish();
    });
}

void SkillActTextCtrl::AniFinish() {
    eng::Destroy(gameObject());
}
