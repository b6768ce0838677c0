/*
 * Turns linear progress into eased progress with one stateless function that evaluates a closed
 * formula per curve. Apart from the sine one, the InOut curves are written as two halves that meet
 * at 0.5 when t is 0.5, so a change to one half must keep that joint.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace eng {

float EaseValue(Ease ease, float t) {
    constexpr float kPi = 3.14159265358979f;
    constexpr float kBack = 1.70158f;
    constexpr float kBackInOut = kBack * 1.525f;
    // These factors set the swing length: sin(10t * kElastic) repeats every 0.3 of t, and sin(20t
    // * kElasticInOut) every 0.225.
    constexpr float kElastic = 2 * kPi / 3;
    constexpr float kElasticInOut = 2 * kPi / 4.5f;
    // Clamping pins late or early progress to the end values and keeps the square roots below from
    // getting negative arguments.
    t = std::clamp(t, 0.f, 1.f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            // At t = 0.75 the second half gives 1 - 0.5 * 0.5 / 2 = 0.875, the mirror of 0.125 at
            // t = 0.25.
            return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.f) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3.f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.f) / 2;
        case Ease::InExpo:
            // The power alone would give 2^-10, about 0.001, at t = 0, so the start is returned
            // exactly.
            return t <= 0 ? 0 : std::pow(2.f, 10 * t - 10);
        case Ease::OutExpo:
            return t >= 1 ? 1 : 1 - std::pow(2.f, -10 * t);
        case Ease::InOutExpo:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            return t < 0.5f ? std::pow(2.f, 20 * t - 10) / 2 : (2 - std::pow(2.f, -20 * t + 10)) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - std::pow(-2 * t + 2, 2.f)) + 1) / 2;
        case Ease::InBack:
            // The curve first dips below 0: at t = 0.5 it is about 0.338 - 0.425 = -0.088.
            return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack:
            return 1 + (kBack + 1) * std::pow(t - 1, 3.f) + kBack * std::pow(t - 1, 2.f);
        case Ease::InOutBack:
            return t < 0.5f
                       ? (std::pow(2 * t, 2.f) * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                       : (std::pow(2 * t - 2, 2.f) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
        case Ease::InElastic:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            return -std::pow(2.f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * kElastic);
        case Ease::OutElastic:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            // The sine is 0 at t = 0.075, where the curve first reaches 1 before swinging past it.
            return std::pow(2.f, -10 * t) * std::sin((t * 10 - 0.75f) * kElastic) + 1;
        case Ease::InOutElastic:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            return t < 0.5f
                       ? -(std::pow(2.f, 20 * t - 10) * std::sin((20 * t - 11.125f) * kElasticInOut)) / 2
                       : (std::pow(2.f, -20 * t + 10) * std::sin((20 * t - 11.125f) * kElasticInOut)) / 2 + 1;
    }
    // Reached only by a value outside the enumerators, which is treated as linear.
    return t;
}

}  // namespace eng
