/*
 * Builds the engine harness first, then registers the game's own scenes.
 */
#include "tests/game/GameHarness.h"

#include <utility>

#include "scenes/GameScenes.h"

GameHarness::GameHarness() : GameHarness(Options{}) {}

GameHarness::GameHarness(Options options) : Harness(std::move(options)) {
    RegisterGameScenes();
}
