/*
 * A scene-loaded listener stores live heap sizes in state kept per engine, and a summary part
 * later prints them in KB.
 */
#include "qa/HeapWatch.h"

#include <algorithm>
#include <cstddef>

#include "engine/app/HeadlessDriver.h"
#include "engine/app/HeapGauge.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "qa/FrontendAutoplay.h"

namespace {
struct State {
    int samples = 0;
    int seenReturns = 0;
    size_t first = 0, peak = 0, last = 0;
};
State& S() {
    return eng::Engine::Get().Local<State>();
}

void OnLoaded(const std::string& name) {
    State& s = S();
    // A load of Main with an unchanged return count did not follow a new game, so it takes no
    // sample.
    if (name != "Main" || FrontendAutoplay::returns() == s.seenReturns) return;
    s.seenReturns = FrontendAutoplay::returns();
    s.last = eng::HeapGauge::LiveBytes();
    // The first sample stays out of the peak, which reads 0 until a second return.
    if (s.samples++ == 0)
        s.first = s.last;
    else
        s.peak = std::max(s.peak, s.last);
}
}  // namespace

void HeapWatch::Install() {
    if (!eng::Engine::Exists()) return;
    S() = State{};
    eng::SceneManager::AddLoadedListener(&OnLoaded);
    eng::HeadlessDriver::AddSummaryPart(&HeapWatch::Summary);
}

std::string HeapWatch::Summary() {
    const State& s = S();
    // Division drops the remainder, so 2047 bytes print as 1.
    return "heap_kb=" + std::to_string(s.first / 1024) + ":" + std::to_string(s.peak / 1024) + ":" +
           std::to_string(s.last / 1024);
}
