#pragma once
#include <string>
#include <vector>

#include "engine/anim/Delegate.h"
#include "engine/anim/SkeletonData.h"

namespace eng {

// One animation played on a track of a skeleton's AnimationState.
class TrackEntry {
  public:
    const std::string& animationName() const { return name_; }
    int trackIndex() const { return track_; }
    bool loop() const { return loop_; }
    void set_loop(bool l) { loop_ = l; }
    // Queued entries start when the entry before them reaches this track time.
    float delay() const { return delay_; }
    float trackTime() const { return trackTime_; }
    float timeScale() const { return timeScale_; }
    void set_timeScale(float s) { timeScale_ = s; }
    float animationEnd() const { return duration_; }
    const std::string& sprite() const { return sprite_; }

    Delegate<TrackEntry&> Start;
    // Each time the animation reaches its end (every loop for a looping one).
    Delegate<TrackEntry&> Complete;
    // When it is replaced or its track is cleared.
    Delegate<TrackEntry&> End;
    Delegate<TrackEntry&, const AnimationEventData&> Event;

  private:
    friend class AnimationState;
    std::string name_;
    std::string sprite_;
    int track_ = 0;
    bool loop_ = false;
    float delay_ = 0;
    float waitLeft_ = 0;  // a first entry added with a delay waits this long before it starts
    float trackTime_ = 0;
    float timeScale_ = 1;
    float duration_ = 1;
    std::vector<AnimationEventData> events_;
    bool started_ = false;
    bool advanced_ = false;
    bool ended_ = false;
    bool completedEmpty_ = false;
};

}  // namespace eng
