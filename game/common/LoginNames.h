#pragma once
#include <string_view>

// Names of the start-up screen's objects: its builder names them and every lookup finds them by these.
namespace LoginNames {
// The object carrying the screen's component.
inline constexpr std::string_view kLoginScript = "LoginScript";
}  // namespace LoginNames
