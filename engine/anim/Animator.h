#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Component.h"

namespace eng {

// A component on the same object that wants an animator's clip events by name (the art's method calls).
class AnimationEventReceiver {
  public:
    virtual ~AnimationEventReceiver() = default;
    // True when it knew the event.
    virtual bool OnAnimationEvent(const std::string& name) = 0;
};

// Plays the clips of an animator controller of assets/art/animators.json: SetTrigger plays the clip the
// trigger names, and the clip's events call, at their times, the handler registered under the event's name
// or else the AnimationEventReceiver components of the object. Clips run on scaled time. A missing
// controller, trigger or clip is logged once and plays a 1 s placeholder.
class Animator : public Component {
  public:
    const std::string& controller() const { return controller_; }
    void set_controller(const std::string& name);

    void SetTrigger(const std::string& trigger);
    void SetEventHandler(const std::string& event, std::function<void()> handler);
    // The clip playing (empty when none) and its time.
    const std::string& currentClip() const { return clip_.name; }
    float clipTime() const { return time_; }
    bool isPlaying() const { return playing_; }
    float speed() const { return speed_; }
    void set_speed(float s) { speed_ = s; }

    void Tick(float dt);
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Load();
    void PlayClip(const std::string& clip, const std::string& why);
    void PlayPlaceholder(const std::string& clip);
    void Fire(const std::string& event);

    std::string controller_;
    std::shared_ptr<const AnimatorData> data_;
    bool loaded_ = false;
    AnimationClipData clip_;
    float time_ = 0;
    bool playing_ = false;
    bool fresh_ = false;  // no update since the clip began: events at 0 are still due
    float speed_ = 1;
    uint64_t generation_ = 0;  // grows with every clip start: a handler that starts another stops the old
    std::map<std::string, std::function<void()>> handlers_;
};

}  // namespace eng
