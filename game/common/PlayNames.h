#pragma once
#include <string_view>

// Names of the play scene's objects: its builder names them and every lookup finds them by these.
namespace PlayNames {
// The board's four walls.
inline constexpr std::string_view kLeftWall = "LeftWall";
inline constexpr std::string_view kRightWall = "RightWall";
inline constexpr std::string_view kTopWall = "TopWall";
inline constexpr std::string_view kBottomWall = "BottomWall";

// Whether `name` is one of the four walls' names.
constexpr bool IsWall(std::string_view name) {
    return name == kLeftWall || name == kRightWall || name == kTopWall || name == kBottomWall;
}
}  // namespace PlayNames
