/*
 * Reads and sets the clock kept by the Engine. Nothing is stored here, so a setter's new value is
 * what the next read returns.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace eng {

namespace {
Engine::Clock& C() {
    return Engine::Get().clock();
}
}  // namespace

float Time::deltaTime() {
    return C().deltaTime;
}
float Time::unscaledDeltaTime() {
    return C().unscaledDeltaTime;
}
float Time::timeScale() {
    return C().timeScale;
}
void Time::set_timeScale(float s) {
    // A negative scale is stored as 0, so -1 stops scaled time.
    C().timeScale = s < 0 ? 0 : s;
}
float Time::time() {
    // Floats get coarser as time grows: past 131072 s they are 1/64 s apart. timeAsDouble avoids
    // this cast.
    return static_cast<float>(C().time);
}
float Time::unscaledTime() {
    return static_cast<float>(C().unscaledTime);
}
double Time::timeAsDouble() {
    return C().time;
}
double Time::unscaledTimeAsDouble() {
    return C().unscaledTime;
}
uint64_t Time::frameCount() {
    return Engine::Get().frameCount();
}
float Time::fixedDeltaTime() {
    return C().fixedDeltaTime;
}
float Time::fixedTime() {
    return static_cast<float>(C().fixedTime);
}
int Time::targetFrameRate() {
    return C().targetFrameRate;
}
void Time::set_targetFrameRate(int fps) {
    C().targetFrameRate = fps;
}
int Time::vSyncCount() {
    return C().vSyncCount;
}
void Time::set_vSyncCount(int n) {
    C().vSyncCount = n;
}

}  // namespace eng
