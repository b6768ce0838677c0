/*
 * Draws uniform numbers from a generator kept in engine-local state. Both Range overloads build a
 * distribution and hand it to WithGenerator, which picks the generator and counts the draw.
 */
#include "engine/core/Random.h"

#include <chrono>

#include "engine/core/Engine.h"

namespace eng {

namespace {
struct State {
    std::mt19937_64 gen{static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())};
    // Stays 0 until InitState, although the generator already has a clock seed.
    uint64_t seed = 0;
    uint64_t draws = 0;
};

// The current engine's generator; outside an engine each draw comes from a fresh clock-seeded one.
template <class Draw>
auto WithGenerator(Draw draw) {
    if (!Engine::Exists()) {
        State loose;
        return draw(loose.gen);
    }
    State& s = Engine::Get().Local<State>();
    ++s.draws;
    return draw(s.gen);
}
}  // namespace

int Random::Range(int min, int max) {
    // Returns without drawing, so the sequence and the draw count stay as they were.
    if (max <= min) return min;
    // This distribution includes both ends, hence max - 1: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int64_t> d(min, static_cast<int64_t>(max) - 1);
    return static_cast<int>(WithGenerator([&](std::mt19937_64& g) { return d(g); }));
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    // The real distribution excludes its upper end; moving it one step up makes max itself
    // reachable.
    std::uniform_real_distribution<double> d(min, std::nextafter(static_cast<double>(max), 1e300));
    float v = static_cast<float>(WithGenerator([&](std::mt19937_64& g) { return d(g); }));
    return v > max ? max : v;
}

float Random::value() {
    return Range(0.f, 1.f);
}

void Random::InitState(uint64_t seed) {
    if (!Engine::Exists()) return;
    State& s = Engine::Get().Local<State>();
    // Restarts the sequence but leaves the draw count alone.
    s.gen.seed(seed);
    s.seed = seed;
}

uint64_t Random::seed() {
    return Engine::Exists() ? Engine::Get().Local<State>().seed : 0;
}
uint64_t Random::drawCount() {
    return Engine::Exists() ? Engine::Get().Local<State>().draws : 0;
}

}  // namespace eng
