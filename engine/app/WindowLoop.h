#pragma once

namespace eng {
class Engine;

// The SDL window: portrait 720 x 1280 design size, letterboxed, mouse and touch.
class WindowLoop {
  public:
    // True when a display can be opened.
    static bool Available();
    // Runs until the window closes; returns the process exit code.
    static int Run(Engine& engine);
};

}  // namespace eng
