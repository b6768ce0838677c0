/*
 * Advances a factor between 0 and 1 on each Update and hands the eased result to the subclass
 * through OnUpdate. The sign of amountPerDelta_ is the direction of play, so Play, Toggle and the
 * ping-pong turn change only that sign and the factor carries on from where it is. Clearing
 * started_ makes the next Update take the delay again. A Once tween draws its last value, switches
 * itself off and then runs onFinished.
 */
#include "engine/ui/UITweener.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/CurrentSender.h"

namespace eng {

UITweener* UITweener::current() {
    return CurrentSender<UITweener>::Get();
}

// Factor change per second, signed by direction. It is recomputed only when duration differs from
// the value last seen, and the sign is kept: a duration of 0.5 played in reverse gives -2. A
// duration of 0 has no rate, so a fixed large one stands in and only its sign matters.
float UITweener::amountPerDelta() const {
    if (duration == 0) return amountPerDelta_ < 0 ? -1000.f : 1000.f;
    if (durationSeen_ != duration) {
        durationSeen_ = duration;
        amountPerDelta_ = std::fabs(1.f / duration) * (amountPerDelta_ < 0 ? -1.f : 1.f);
    }
    return amountPerDelta_;
}

// A tween that is already running turns around in place without a new delay; one that was switched
// off takes its delay again. The factor is not reset, so call ResetToBeginning for a full replay.
void UITweener::Play(bool forward) {
    float a = std::fabs(amountPerDelta());
    amountPerDelta_ = forward ? a : -a;
    if (!enabled()) {
        set_enabled(true);
        started_ = false;
    }
}

void UITweener::ResetToBeginning() {
    started_ = false;
    factor_ = amountPerDelta() < 0 ? 1.f : 0.f;
    Sample(factor_, false);
}

void UITweener::Toggle() {
    // At factor 0 there is nothing to play back, so the tween goes forward whatever its last
    // direction was.
    if (factor_ > 0)
        amountPerDelta_ = -amountPerDelta();
    else
        amountPerDelta_ = std::fabs(amountPerDelta());
    set_enabled(true);
}

// Begin reuses an existing tween, so its old style, curve and handlers are dropped here; delay,
// method and the time scale choice stay. The duration must be set before the rate is read.
void UITweener::Restart(float d) {
    started_ = false;
    duration = d;
    factor_ = 0;
    amountPerDelta_ = std::fabs(amountPerDelta());
    style = Style::Once;
    animationCurve = nullptr;
    onFinished.clear();
    set_enabled(true);
}

float UITweener::BounceLogic(float v) {
    if (v < 0.363636f) return 7.5685f * v * v;
    if (v < 0.727272f) {
        v -= 0.545454f;
        return 7.5625f * v * v + 0.75f;
    }
    if (v < 0.90909f) {
        v -= 0.818181f;
        return 7.5625f * v * v + 0.9375f;
    }
    v -= 0.9545454f;
    return 7.5625f * v * v + 0.984375f;
}

void UITweener::Sample(float factor, bool isFinished) {
    float v = Mathf::Clamp01(factor);
    constexpr float pi = Mathf::PI;
    switch (method) {
        case Method::Linear:
            break;
        case Method::EaseIn:
            v = 1.f - std::sin(0.5f * pi * (1.f - v));
            if (steeperCurves) v *= v;
            break;
        case Method::EaseOut:
            v = std::sin(0.5f * pi * v);
            if (steeperCurves) {
                v = 1.f - v;
                v = 1.f - v * v;
            }
            break;
        case Method::EaseInOut:
            v = v - std::sin(v * 2.f * pi) / (2.f * pi);
            if (steeperCurves) {
                // Squares the distance from the nearer end, in -1 to 1 around the middle: a factor
                // of 0.25 is eased to about 0.091 above and comes out near 0.017.
                v = v * 2.f - 1.f;
                float sign = v < 0 ? -1.f : 1.f;
                v = 1.f - std::fabs(v);
                v = 1.f - v * v;
                v = sign * v * 0.5f + 0.5f;
            }
            break;
        case Method::BounceIn:
            v = BounceLogic(v);
            break;
        case Method::BounceOut:
            v = 1.f - BounceLogic(1.f - v);
            break;
    }
    OnUpdate(animationCurve ? animationCurve(v) : v, isFinished);
}

void UITweener::Update() {
    float dt = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    float now = ignoreTimeScale ? Time::unscaledTime() : Time::time();
    if (!started_) {
        started_ = true;
        startTime_ = now + delay;
        // The frame that starts a tween draws its first value; time runs from the next one.
        if (delay <= 0) {
            Sample(factor_, false);
            return;
        }
    }
    if (now < startTime_) return;
    float apd = amountPerDelta();
    factor_ += apd * dt;
    if (style == Style::Loop) {
        if (factor_ > 1) factor_ -= std::floor(factor_);
    } else if (style == Style::PingPong) {
        if (factor_ > 1) {
            // Reflects the overshoot so that no time is lost at the turn: 1.2 becomes 0.8, now
            // moving down.
            factor_ = 1 - (factor_ - std::floor(factor_));
            amountPerDelta_ = -apd;
        } else if (factor_ < 0) {
            factor_ = -factor_;
            factor_ -= std::floor(factor_);
            amountPerDelta_ = -apd;
        }
    }
    // The bounds are strict, so a factor of exactly 1 is drawn as an ordinary frame and the tween
    // ends on the next one.
    if (style == Style::Once && (duration == 0 || factor_ > 1 || factor_ < 0)) {
        factor_ = Mathf::Clamp01(factor_);
        Sample(factor_, true);
        // Switched off before the handlers run, so a handler that plays the tween again is not
        // undone.
        set_enabled(false);
        // Handlers may add handlers or restart this tween: run the list as it was.
        CurrentSender<UITweener>::Run(this, onFinished);
    } else {
        Sample(factor_, false);
    }
}

}  // namespace eng
