/*
 * Plays named animations on numbered tracks, each with one current entry and a queue behind it.
 * Update moves each track on through UpdateTrack, which lets Advance fire the events and loop ends
 * that the step passed and then switches to queued entries that are due. Any handler may replace
 * the entry or destroy the state itself. For that reason methods copy the shared alive_ flag
 * before calling out, and test it or IsCurrent before touching members again.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/AnimationModule.h"
#include "engine/core/Debug.h"

namespace eng {

namespace {
// Valid tracks are 0 to 63; the limit also bounds how far TrackAt can grow the vector.
constexpr int kMaxTracks = 64;
constexpr int kMaxSteps = 1000;  // loops or queue switches handled in one update
}  // namespace

// Affects only entries made later, because MakeEntry copies the duration, events and sprite into
// the entry.
void AnimationState::set_data(std::shared_ptr<const SkeletonData> data, std::string skeletonName) {
    data_ = std::move(data);
    skeletonName_ = std::move(skeletonName);
}

// Drops the entries without firing End, unlike ClearTracks.
void AnimationState::Reset() {
    tracks_.clear();
    Start.Clear();
    Complete.Clear();
    End.Clear();
    Event.Clear();
}

// Creating track 3 in an empty state makes tracks 0 to 3, the lower ones idle. The pointer goes
// stale when the vector grows, so callers must not use it after a handler has run.
AnimationState::Track* AnimationState::TrackAt(int track, bool create) {
    if (track < 0 || track >= kMaxTracks) {
        AnimationModule::WarnOnce("track " + std::to_string(track),
                                  "Animation: track " + std::to_string(track) + " is out of range; ignored");
        return nullptr;
    }
    if (static_cast<size_t>(track) >= tracks_.size()) {
        if (!create) return nullptr;
        tracks_.resize(static_cast<size_t>(track) + 1);
    }
    return &tracks_[static_cast<size_t>(track)];
}

std::shared_ptr<TrackEntry> AnimationState::MakeEntry(int track, const std::string& name, bool loop) {
    auto e = std::make_shared<TrackEntry>();
    e->name_ = name;
    e->track_ = track;
    e->loop_ = loop;
    e->duration_ = AnimationLibrary::kPlaceholderLength;
    const AnimationClipData* clip = data_ ? data_->FindAnimation(name) : nullptr;
    if (clip) {
        e->duration_ = clip->duration;
        e->events_ = clip->events;
        e->sprite_ = clip->sprite;
    } else if (data_) {
        AnimationModule::WarnOnce("skeleton " + skeletonName_ + "/" + name,
                                  "Animation: skeleton \"" + skeletonName_ + "\" has no animation \"" + name +
                                      "\"; playing a 1 s placeholder");
    }
    return e;
}

// The entry's own handlers run before those of the state. The local copy of the flag stays
// readable after the state is destroyed, when alive_ itself is not.
bool AnimationState::FireStart(TrackEntry& e) {
    auto alive = alive_;
    e.Start.Invoke(e);
    if (*alive) Start.Invoke(e);
    return *alive;
}

bool AnimationState::FireEnd(TrackEntry& e) {
    if (e.ended_) return true;
    // Set before the handlers run, so one that clears or replaces the track cannot make End fire
    // twice for this entry.
    e.ended_ = true;
    auto alive = alive_;
    e.End.Invoke(e);
    if (*alive) End.Invoke(e);
    return *alive;
}

bool AnimationState::FireComplete(TrackEntry& e) {
    auto alive = alive_;
    e.Complete.Invoke(e);
    if (*alive) Complete.Invoke(e);
    return *alive;
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
    auto e = MakeEntry(track, name, loop);
    Track* t = TrackAt(track, true);
    if (!t) return e;  // detached: never plays
    auto alive = alive_;
    auto old = t->current;
    t->queue.clear();
    t->current = e;
    e->started_ = true;
    // The new entry is already current here, so an End handler that sets another animation
    // replaces it; the check below then skips its Start.
    if (old) FireEnd(*old);
    if (IsCurrent(alive, static_cast<size_t>(track), e)) FireStart(*e);
    return e;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, const std::string& name, bool loop,
                                                         float delay) {
    auto e = MakeEntry(track, name, loop);
    Track* t = TrackAt(track, true);
    if (!t) return e;
    auto last = t->queue.empty() ? t->current : t->queue.back();
    if (!last) {
        t->current = e;
        if (delay > 0) {
            e->waitLeft_ = delay;
        } else {
            e->started_ = true;
            FireStart(*e);
        }
        return e;
    }
    // Turns a delay of 0 or less into a time since the start of the entry before. A looping 2 s
    // entry now at 3 s gives ceil(3 / 2) = 2 loops, so 4 s, and a delay of -0.5 makes that 3.5 s.
    // The max with 1 gives a full loop to an entry still at time 0. An entry that is itself queued
    // counts one duration.
    if (delay <= 0) {
        float d = last->duration_;
        if (last == t->current && last->loop_ && d > 0) d *= std::max(1.f, std::ceil(last->trackTime_ / d));
        delay = std::max(0.f, d + delay);
    }
    e->delay_ = delay;
    t->queue.push_back(e);
    return e;
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<size_t>(track)].current;
}

void AnimationState::ClearTrack(int track) {
    Track* t = TrackAt(track, false);
    if (!t) return;
    auto old = t->current;
    // Emptied before End fires, so a handler can set a new animation on this track without it
    // being wiped afterwards.
    t->current.reset();
    t->queue.clear();
    if (old) FireEnd(*old);
}

void AnimationState::ClearTracks() {
    auto alive = alive_;
    // The size is read again on each turn, since handlers may add tracks.
    for (size_t i = 0; *alive && i < tracks_.size(); ++i)
        ClearTrack(static_cast<int>(i));
}

void AnimationState::Update(float dt) {
    if (dt <= 0) return;
    auto alive = alive_;
    for (size_t i = 0; *alive && i < tracks_.size(); ++i)
        UpdateTrack(i, dt * timeScale_);
}

void AnimationState::UpdateTrack(size_t index, float dt) {
    auto alive = alive_;
    auto entry = tracks_[index].current;
    if (!entry) return;
    float d = dt * entry->timeScale_;
    for (int step = 0; step < kMaxSteps && entry; ++step) {
        if (!entry->started_) {
            if (entry->waitLeft_ > d) {
                entry->waitLeft_ -= d;
                return;
            }
            // The step may outlast the wait: with 0.3 s left and a step of 0.5 s, the entry starts
            // and advances by 0.2 s.
            d -= entry->waitLeft_;
            entry->waitLeft_ = 0;
            entry->started_ = true;
            FireStart(*entry);
            if (!IsCurrent(alive, index, entry)) return;
        }
        Advance(index, entry, d);
        if (!IsCurrent(alive, index, entry)) return;
        // Looked up only now, because handlers called by Advance may have grown tracks_ and moved
        // the queues.
        auto& queue = tracks_[index].queue;
        if (queue.empty() || entry->trackTime_ < queue.front()->delay_) return;
        auto next = queue.front();
        // Time past the switch goes to the next entry, so no time is lost between them: at 2.3 s
        // with a delay of 2 s, the next one advances 0.3 s in this update.
        float overflow = entry->trackTime_ - next->delay_;
        queue.pop_front();
        tracks_[index].current = next;
        next->started_ = true;
        FireEnd(*entry);
        if (!IsCurrent(alive, index, next)) return;
        FireStart(*next);
        if (!IsCurrent(alive, index, next)) return;
        entry = next;
        d = overflow;
    }
}

// Fires what lies after the old time and up to the new one, so a moment on the border of two
// updates fires once. The first advance also takes in the old time itself, or events at 0 would be
// lost.
void AnimationState::Advance(size_t index, const std::shared_ptr<TrackEntry>& e, float d) {
    auto alive = alive_;
    bool first = !e->advanced_;
    e->advanced_ = true;
    float prev = e->trackTime_;
    float now = prev + d;
    e->trackTime_ = now;
    float dur = e->duration_;
    auto fireEvents = [&](float base, bool inclusive) {
        for (size_t k = 0; k < e->events_.size(); ++k) {
            AnimationEventData ev = e->events_[k];
            float t = base + ev.time;
            if ((inclusive ? t >= prev : t > prev) && t <= now) {
                e->Event.Invoke(*e, ev);
                if (*alive) Event.Invoke(*e, ev);
                if (!IsCurrent(alive, index, e)) return false;
            }
        }
        return true;
    };
    // An empty clip completes once, even when it loops; this also keeps the division by dur below
    // away from zero.
    if (dur <= 0) {
        if (e->completedEmpty_) return;
        e->completedEmpty_ = true;
        if (!fireEvents(0, true)) return;
        FireComplete(*e);
        return;
    }
    if (!e->loop_) {
        if (!fireEvents(0, first)) return;
        // Time runs on past the end, which queued delays rely on, so Complete is tied to the step
        // that crosses the duration.
        if (prev < dur && now >= dur) FireComplete(*e);
        return;
    }
    // Starts at the loop that holds the old time. With a duration of 1 s and a step from 0.8 to
    // 2.1 s, loop 0 completes at 1, loop 1 completes at 2, loop 2 fires its events up to 2.1, and
    // loop 3 would start too late.
    auto k = static_cast<int64_t>(std::floor(prev / dur));
    for (int step = 0; step < kMaxSteps; ++step, ++k) {
        float base = static_cast<float>(k) * dur;
        if (base > now) break;
        if (!fireEvents(base, first && step == 0)) return;
        float end = base + dur;
        if (end > prev && end <= now) {
            FireComplete(*e);
            if (!IsCurrent(alive, index, e)) return;
        }
    }
}

}  // namespace eng
