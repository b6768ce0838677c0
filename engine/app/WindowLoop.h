#pragma once
#include <cstdint>

namespace eng {
class Engine;

// The SDL window: portrait 720 x 1280 design size, letterboxed, mouse and touch.
class WindowLoop {
  public:
    // True when a display can be opened.
    static bool Available();
    // Runs until the window closes, the headless driver's stop condition holds or, with `seconds` >= 0,
    // that much time has passed (QA runs);
    // returns the process exit code. `frames` gets the number of frames run.
    static int Run(Engine& engine, double seconds = -1, uint64_t* frames = nullptr);
};

}  // namespace eng
