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
    // The block kinds placed, and broken or paid out, over the run: the summary line's last part.
    static std::string KindsSummary();
    // The deck's skill classes used at least once, every use of them over within 30 s of game time.
    static std::string SkillsSummary();
    // Stores `name` as the chosen stage mode, locked or not, with the first start turn; false for a mode
    // the stage table does not have.
    static bool ChooseStage(const std::string& name);
    // Continue offers taken (pushes seen) in this run.
    static int continues();
};
