#pragma once
#include <cstdint>
#include <random>

namespace eng {

// The engine's single generator, one per engine: seeded by its config, else from the clock.
class Random {
  public:
    // Uniform in [min, max); gives min when max <= min.
    static int Range(int min, int max);
    // Uniform in [min, max], inclusive.
    static float Range(float min, float max);
    static float value();  // [0, 1]
    static void InitState(uint64_t seed);
    static uint64_t seed();
    // How many draws were made; tests use it to tell that a code path asked for none.
    static uint64_t drawCount();
};

}  // namespace eng
