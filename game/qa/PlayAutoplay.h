#pragma once
#include <string>

// The QA driver of the game scene: with --autoplay it aims each volley at a random angle as soon as aiming
// is open. Also gives the headless summary its "turn=.. balls=.. score=.." part.
class PlayAutoplay {
  public:
    static void Install();
    // One frame of the driver (the headless loop calls it before each frame).
    static void Tick();
    static std::string Summary();
    // Continue offers taken (pushes seen) in this run.
    static int continues();
};
