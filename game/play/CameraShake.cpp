/*
 * Displaces a transform around its resting local position for ShakeTime seconds, then puts it
 * back. Shake records the origin and starts the routine, which picks a new offset each frame;
 * shaking_ tells Shake whether the stored origin is still in use.
 */
#include "play/CameraShake.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace {
eng::Vector3 InsideUnitSphere() {
    for (;;) {
        eng::Vector3 p{eng::Random::Range(-1.f, 1.f), eng::Random::Range(-1.f, 1.f),
                       eng::Random::Range(-1.f, 1.f)};
        // Points of the cube outside the sphere are drawn again, which keeps the spread even:
        // {0.9, 0.9, 0} gives 1.62 and is rejected.
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.f) return p;
    }
}
}  // namespace

void CameraShake::Awake() {
    if (!ThisTransform) ThisTransform = transform();
}

void CameraShake::DoCameraShake() {
    Shake();
}

void CameraShake::Shake() {
    if (!ThisTransform) return;
    // A second shake must not take the displaced camera for its origin.
    if (shaking_) {
        StopCoroutine(routine_);
    } else {
        origin_ = ThisTransform->localPosition();
    }
    shaking_ = true;
    routine_ = StartCoroutine(ShakeRoutine());
}

eng::Routine CameraShake::ShakeRoutine() {
    float elapsed = 0;
    for (;;) {
        if (!ThisTransform) break;
        if (elapsed >= ShakeTime) {
            ThisTransform->set_localPosition(origin_);
            break;
        }
        eng::Vector3 p = origin_ + InsideUnitSphere() * ShakeAmount;
        // Replaces the random depth, so the shake shows in x and y alone.
        p.z = -800.f;
        ThisTransform->set_localPosition(p);
        co_await eng::NextFrame{};
        elapsed += eng::Time::deltaTime();
    }
    shaking_ = false;
}
