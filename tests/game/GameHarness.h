#pragma once
#include "engine/test/Harness.h"

// The engine's test harness with every scene builder and object template of the game registered.
class GameHarness : public eng::test::Harness {
  public:
    GameHarness();
    explicit GameHarness(Options options);
};
