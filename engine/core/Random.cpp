#include "engine/core/Random.h"

#include <chrono>

namespace eng {

namespace {
struct State {
    std::mt19937_64 gen{static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())};
    uint64_t seed = 0;
    uint64_t draws = 0;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

int Random::Range(int min, int max) {
    if (max <= min) return min;
    ++S().draws;
    std::uniform_int_distribution<int64_t> d(min, static_cast<int64_t>(max) - 1);
    return static_cast<int>(d(S().gen));
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    ++S().draws;
    std::uniform_real_distribution<double> d(min, std::nextafter(static_cast<double>(max), 1e300));
    float v = static_cast<float>(d(S().gen));
    return v > max ? max : v;
}

float Random::value() {
    return Range(0.f, 1.f);
}

void Random::InitState(uint64_t seed) {
    S().gen.seed(seed);
    S().seed = seed;
}

uint64_t Random::seed() {
    return S().seed;
}
uint64_t Random::drawCount() {
    return S().draws;
}

}  // namespace eng
