/*
 * Plays one clip at a time from a named animator record and calls handlers as the clip's events
 * come due. A trigger is mapped to a clip name, PlayClip copies that clip and restarts the clock,
 * and Tick moves the clock and passes due events to Fire. When a clip that does not loop ends, the
 * default clip takes over. Handlers may change the animator while Tick runs, so Tick compares
 * generation_ and the life token after each event and stops if the clip is no longer its own.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/AnimationModule.h"
#include "engine/core/GameObject.h"

namespace eng {

namespace {
constexpr int kMaxLoops = 1000;
}

// A disabled animator only notes the name; the record is then loaded by OnEnable or the first
// SetTrigger.
void Animator::set_controller(const std::string& name) {
    controller_ = name;
    loaded_ = false;
    playing_ = false;
    clip_ = {};
    if (isActiveAndEnabled()) {
        Load();
        if (data_ && !data_->defaultClip.empty()) PlayClip(data_->defaultClip, "default clip");
    }
}

void Animator::Load() {
    // Set even when the lookup fails, so a missing controller is not looked up again on each
    // trigger.
    loaded_ = true;
    data_ = nullptr;
    if (Engine::Exists())
        if (auto* m = Engine::Get().GetModule<AnimationModule>())
            data_ = m->library().FindAnimator(controller_);
    if (!data_)
        AnimationModule::WarnOnce("animator " + controller_, "Animation: no animator \"" + controller_ +
                                                                 "\" in animators.json (object \"" + name() +
                                                                 "\"); its triggers play 1 s placeholders");
}

void Animator::PlayClip(const std::string& clip, const std::string& why) {
    const AnimationClipData* found = nullptr;
    if (data_)
        if (auto it = data_->clips.find(clip); it != data_->clips.end()) found = &it->second;
    if (found) {
        // A copy, so the clip being played does not depend on data_, which a change of controller
        // replaces.
        clip_ = *found;
    } else {
        // Without a record, Load has already warned about the controller.
        if (data_)
            AnimationModule::WarnOnce("animator " + controller_ + "/" + clip,
                                      "Animation: animator \"" + controller_ + "\" has no clip \"" + clip +
                                          "\" (" + why + "); playing a 1 s placeholder");
        PlayPlaceholder(clip);
        return;
    }
    time_ = 0;
    playing_ = true;
    fresh_ = true;
    ++generation_;
}

void Animator::PlayPlaceholder(const std::string& clip) {
    clip_ = {};
    clip_.name = clip;
    clip_.duration = AnimationLibrary::kPlaceholderLength;
    time_ = 0;
    playing_ = true;
    fresh_ = true;
    ++generation_;
}

void Animator::SetTrigger(const std::string& trigger) {
    if (!loaded_) Load();
    // With no record the trigger's own name serves as the clip name, and PlayClip turns it into a
    // placeholder.
    std::string clip = trigger;
    if (data_) {
        auto it = data_->triggers.find(trigger);
        if (it == data_->triggers.end()) {
            AnimationModule::WarnOnce("animator " + controller_ + " trigger " + trigger,
                                      "Animation: animator \"" + controller_ + "\" has no trigger \"" +
                                          trigger + "\"; playing a 1 s placeholder");
            PlayPlaceholder(trigger);
            return;
        }
        clip = it->second;
    }
    PlayClip(clip, "trigger \"" + trigger + "\"");
}

// An empty function removes the handler, which hands the event back to the receivers.
void Animator::SetEventHandler(const std::string& event, std::function<void()> handler) {
    if (handler)
        handlers_[event] = std::move(handler);
    else
        handlers_.erase(event);
}

void Animator::Fire(const std::string& event) {
    if (auto it = handlers_.find(event); it != handlers_.end()) {
        auto fn = it->second;  // the handler may replace itself
        fn();
        return;
    }
    bool handled = false;
    auto life = lifeToken();
    // Gathered as Refs before any call, because a receiver may destroy components that come later
    // in the list.
    std::vector<Ref<Component>> receivers;
    for (auto* r : gameObject()->GetComponents<AnimationEventReceiver>())
        if (auto* c = dynamic_cast<Component*>(r)) receivers.emplace_back(c);
    // The call stands left of the ||, so each receiver still there gets the event even after one
    // has handled it.
    for (auto& ref : receivers)
        if (auto* r = dynamic_cast<AnimationEventReceiver*>(ref.get()))
            handled = r->OnAnimationEvent(event) || handled;
    // Past this point members are read, which is only valid while this animator is alive.
    if (!life->alive) return;
    if (!handled)
        AnimationModule::WarnOnce("animator event " + controller_ + "/" + event,
                                  "Animation: event \"" + event + "\" of animator \"" + controller_ +
                                      "\" has no receiver on \"" + name() + "\"");
}

void Animator::Tick(float dt) {
    if (!playing_ || dt <= 0) return;
    float prev = time_;
    float now = prev + dt * speed_;
    time_ = now;
    bool inclusive = fresh_;
    fresh_ = false;
    float dur = clip_.duration;
    // A handler may start another clip or switch the object off: stop at once then.
    auto stillHere = [&, generation = generation_, life = lifeToken()] {
        return life->alive && playing_ && generation_ == generation && isActiveAndEnabled();
    };
    auto fireRange = [&](float base, bool incl) {
        // A copy, since a handler that starts another clip overwrites clip_ during this loop.
        auto events = clip_.events;
        for (auto& ev : events) {
            float t = base + ev.time;
            if ((incl ? t >= prev : t > prev) && t <= now) {
                Fire(ev.name);
                if (!stillHere()) return false;
            }
        }
        return true;
    };
    // A looping clip without length is played as a single pass, which keeps dur out of the
    // division below.
    if (!clip_.loop || dur <= 0) {
        if (!fireRange(0, inclusive)) return;
        if (now >= dur) {
            playing_ = false;
            // A default clip that does not loop stays finished instead of restarting itself. The
            // default begins at 0 on the next Tick; time past the end is not carried over.
            if (data_ && !data_->defaultClip.empty() && data_->defaultClip != clip_.name)
                PlayClip(data_->defaultClip, "default clip");
        }
        return;
    }
    // With a duration of 0.5 s, an event at 0.1 s and a step from 0.4 to 1.2 s, loop 0 has its
    // event behind it, loops 1 and 2 fire at 0.6 and 1.1, and loop 3 starts too late.
    auto k = static_cast<int64_t>(std::floor(prev / dur));
    for (int step = 0; step < kMaxLoops; ++step, ++k) {
        float base = static_cast<float>(k) * dur;
        if (base > now) break;
        if (!fireRange(base, inclusive && step == 0)) return;
    }
}

void Animator::OnEnable() {
    if (!Engine::Exists()) return;
    AnimationModule::Get().Register(this);
    if (!loaded_) Load();
    // Enabling starts afresh: a clip cut off by OnDisable is not resumed, and without a default
    // clip currentClip() is empty.
    playing_ = false;
    clip_ = {};
    if (data_ && !data_->defaultClip.empty()) PlayClip(data_->defaultClip, "default clip");
}

void Animator::OnDisable() {
    playing_ = false;
    // Makes a Tick that is under way stop after the handler that disabled this animator.
    ++generation_;
    if (Engine::Exists())
        if (auto* m = Engine::Get().GetModule<AnimationModule>()) m->Unregister(this);
}

}  // namespace eng
