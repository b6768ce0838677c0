#pragma once
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimationLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace eng {

class SkeletonAnimation;
class Animator;

// Runs every enabled SkeletonAnimation and Animator once a frame on scaled time, after the routines.
class AnimationModule : public EngineModule {
  public:
    explicit AnimationModule(const EngineConfig& config);
    static AnimationModule& Get();
    static void Install(Engine& engine);
    // Logs a warning the first time `key` is seen in this run (every time when no engine runs).
    static void WarnOnce(const std::string& key, const std::string& message);

    void AnimationPhase(float dt, float unscaledDt) override;
    void OnComponentDestroyed(Component* c) override;

    AnimationLibrary& library() { return library_; }
    void Register(SkeletonAnimation* s);
    void Unregister(SkeletonAnimation* s);
    void Register(Animator* a);
    void Unregister(Animator* a);

  private:
    AnimationLibrary library_;
    std::vector<Ref<SkeletonAnimation>> skeletons_;
    std::vector<Ref<Animator>> animators_;
    std::set<std::string> warned_;
};

}  // namespace eng
