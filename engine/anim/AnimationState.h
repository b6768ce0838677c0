#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Delegate.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"

namespace eng {

// The tracks of a skeleton: what each plays now and what is queued after it. Handlers of the delegates may
// set, add or clear animations, including on the track that is calling them.
class AnimationState {
  public:
    AnimationState() = default;
    ~AnimationState() { *alive_ = false; }
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    // Plays at once on the track, replacing what it played and dropping its queue.
    std::shared_ptr<TrackEntry> SetAnimation(int track, const std::string& name, bool loop);
    // Queues after the track's last entry. delay > 0: starts that long after the entry before it started;
    // delay <= 0: at the end of the entry before it (its next loop end when it loops) plus delay.
    std::shared_ptr<TrackEntry> AddAnimation(int track, const std::string& name, bool loop, float delay);
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();
    float timeScale() const { return timeScale_; }
    void set_timeScale(float s) { timeScale_ = s; }
    void Update(float dt);

    // The skeleton the names are looked up in; null: every animation is a 1 s placeholder.
    void set_data(std::shared_ptr<const SkeletonData> data, std::string skeletonName);
    const SkeletonData* data() const { return data_.get(); }
    // Drops every track and every handler of the state.
    void Reset();

    Delegate<TrackEntry&> Start;
    Delegate<TrackEntry&> Complete;
    Delegate<TrackEntry&> End;
    Delegate<TrackEntry&, const AnimationEventData&> Event;

  private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::deque<std::shared_ptr<TrackEntry>> queue;
    };
    Track* TrackAt(int track, bool create);
    std::shared_ptr<TrackEntry> MakeEntry(int track, const std::string& name, bool loop);
    void UpdateTrack(size_t index, float dt);
    void Advance(size_t index, const std::shared_ptr<TrackEntry>& e, float d);
    // Whether `e` still plays on the track; false too when a handler destroyed this state's owner.
    bool IsCurrent(const std::shared_ptr<bool>& alive, size_t index,
                   const std::shared_ptr<TrackEntry>& e) const {
        return *alive && index < tracks_.size() && tracks_[index].current == e;
    }
    // False when a handler destroyed this state.
    bool FireStart(TrackEntry& e);
    bool FireEnd(TrackEntry& e);
    bool FireComplete(TrackEntry& e);

    std::vector<Track> tracks_;
    std::shared_ptr<const SkeletonData> data_;
    std::string skeletonName_;
    float timeScale_ = 1;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace eng
