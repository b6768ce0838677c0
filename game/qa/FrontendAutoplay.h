#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class GameObject;
}

// The QA driver of the screens around the game: with --autoplay it taps through start-up, the main screen
// and the results, the way a player would. It also keeps the road of scenes for the summary line.
class FrontendAutoplay {
  public:
    static void Install();
    static void Tick();
    static std::string Summary();
    // Boxes opened and reward-list rows claimed: the summary line's last words.
    static std::string RewardSummary();
    // The deck edits made in the collection; its own part of the summary, at the line's end.
    static std::string EditsSummary();
    static int edits();
    // The scenes entered, in order, up to the first game (at most 32 of them); the summary's road, which
    // then ends with "..." and the number of scenes entered in all.
    static const std::vector<std::string>& path();
    static size_t scenes();
    // Games started from the main screen, and returns to it from a game.
    static int games();
    static int returns();
    // What the driver presses in a game scene once a game has ended, first found first: handler or object
    // names.
    static const std::vector<std::string>& endHandlers();
    // An active control that a finger can reach, bound to the handler or named so; nullptr when none.
    static eng::GameObject* FindControl(std::string_view method);
    static void Reset();
};
