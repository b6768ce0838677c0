#pragma once
#include <string_view>

// Names of the mode list's objects: its builder names them and every lookup finds them by these.
namespace StageNames {
// The screen's manager.
inline constexpr std::string_view kStageMgr = "StageMgr";
// The list's grid of background pieces, under the grid of rows.
inline constexpr std::string_view kPieceGrid = "Grid_2";
}  // namespace StageNames
