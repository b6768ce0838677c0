#pragma once
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/TweenState.h"

namespace eng {

// Runs every tween in the animation phase of the frame.
class TweenManager : public EngineModule {
  public:
    // Adds the module to the engine once; later calls answer the same one.
    static TweenManager* Install(Engine& engine);
    // The installed module of the running engine, or nullptr.
    static TweenManager* Current();

    void Add(std::shared_ptr<TweenState> s);
    void Stop(GameObject* obj, bool includeChildren);
    bool IsTweening(GameObject* obj) const;
    size_t count() const;

    void AnimationPhase(float dt, float unscaledDt) override;
    void OnObjectDestroyed(GameObject* obj) override;
    int order() const override { return -10; }  // before skeletal animation

  private:
    bool Advance(TweenState& s, float dt);  // true when it has just completed
    void Compact();

    std::vector<std::shared_ptr<TweenState>> tweens_;
    std::vector<std::shared_ptr<TweenState>> added_;  // started during the phase: run from the next frame
    bool running_ = false;
};

}  // namespace eng
