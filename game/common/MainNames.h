#pragma once
#include <string_view>

// Names of the main screen's objects: its builder names them and every lookup finds them by these.
namespace MainNames {
// The screen's manager, and the start-turn choice beside it.
inline constexpr std::string_view kMainMgr = "MainMgr";
inline constexpr std::string_view kMainStartTurn = "MainStartTurn";
}  // namespace MainNames
