/*
 * Gives static access to the frame clock in scaled and unscaled forms, and to the frame rate and
 * vSync settings.
 */
#pragma once
#include <cstdint>

namespace eng {

// The engine clock. Scaled time stops at timeScale 0.
class Time {
  public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float timeScale();
    // Negative values are stored as 0.
    static void set_timeScale(float s);
    static float time();
    static float unscaledTime();
    // Suits long sessions better than time(), whose float steps grow coarse.
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
    static uint64_t frameCount();
    static float fixedDeltaTime();
    static float fixedTime();
    static int targetFrameRate();
    static void set_targetFrameRate(int fps);
    static int vSyncCount();
    static void set_vSyncCount(int n);
    static constexpr float kMaxDeltaTime = 1.f / 3.f;
};

}  // namespace eng
