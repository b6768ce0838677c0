/*
 * Owns the animation library and the lists of live players, and ticks those players once per
 * animation phase. Players enter a list through Register and leave it through Unregister or when
 * their component is destroyed. The lists hold Refs rather than raw pointers, so an entry whose
 * target is gone reads as null.
 */
#include "engine/anim/AnimationModule.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Debug.h"

namespace eng {

AnimationModule::AnimationModule(const EngineConfig& config) {
    if (!config.assetsDir.empty()) library_.LoadDir(config.assetsDir / "art");
}

void AnimationModule::Install(Engine& engine) {
    if (!engine.GetModule<AnimationModule>()) engine.AddModule<AnimationModule>(engine.config());
}

AnimationModule& AnimationModule::Get() {
    Engine& e = Engine::Get();
    if (auto* m = e.GetModule<AnimationModule>()) return *m;
    // Adds the module on first use, so a player can be enabled without a prior Install.
    return *e.AddModule<AnimationModule>(e.config());
}

void AnimationModule::WarnOnce(const std::string& key, const std::string& message) {
    // insert() reports whether the key is new. Only the key counts: a second message under a used
    // key is dropped even if its text differs.
    if (Engine::Exists())
        if (auto* m = Engine::Get().GetModule<AnimationModule>(); m && !m->warned_.insert(key).second) return;
    Debug::LogWarning(message);
}

void AnimationModule::Register(SkeletonAnimation* s) {
    // A player listed twice would be ticked twice a frame.
    if (std::find(skeletons_.begin(), skeletons_.end(), s) == skeletons_.end()) skeletons_.emplace_back(s);
}
void AnimationModule::Unregister(SkeletonAnimation* s) {
    // Also sweeps out entries whose target is already gone.
    std::erase_if(skeletons_, [&](const Ref<SkeletonAnimation>& r) { return r.get() == s || !r; });
}
void AnimationModule::Register(Animator* a) {
    if (std::find(animators_.begin(), animators_.end(), a) == animators_.end()) animators_.emplace_back(a);
}
void AnimationModule::Unregister(Animator* a) {
    std::erase_if(animators_, [&](const Ref<Animator>& r) { return r.get() == a || !r; });
}

void AnimationModule::OnComponentDestroyed(Component* c) {
    if (auto* s = dynamic_cast<SkeletonAnimation*>(c)) Unregister(s);
    if (auto* a = dynamic_cast<Animator*>(c)) Unregister(a);
}

void AnimationModule::AnimationPhase(float dt, float) {
    if (dt <= 0) return;
    // Handlers may add, remove or destroy players: walk a copy and skip the ones gone meanwhile.
    auto skeletons = skeletons_;
    for (auto& r : skeletons)
        if (SkeletonAnimation* s = r.get(); s && s->isActiveAndEnabled()) s->Tick(dt);
    // Copied after the skeletons have run, so an Animator that one of their handlers enables is
    // ticked in this same frame.
    auto animators = animators_;
    for (auto& r : animators)
        if (Animator* a = r.get(); a && a->isActiveAndEnabled()) a->Tick(dt);
}

}  // namespace eng
