#pragma once
#include <string>
#include <string_view>

// Names of the main screen's objects: its builder names them and every lookup finds them by these.
namespace MainNames {
// The screen's manager, and the start-turn choice beside it.
inline constexpr std::string_view kMainMgr = "MainMgr";
inline constexpr std::string_view kMainStartTurn = "MainStartTurn";
// The options' tabs, counted from 1.
inline std::string OptionTab(int n) {
    return "Tab" + std::to_string(n);
}
}  // namespace MainNames
