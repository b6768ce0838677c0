#pragma once
#include <string_view>

// Names of a character level bar's parts (on the main screen's deck, the collection's items, the
// information pop-up and the box opener): the builders name them and the screens find them by these.
namespace LevelBarNames {
// The level's picture and its number.
inline constexpr std::string_view kCharLevelImage = "CharLevelImage";
inline constexpr std::string_view kCharLevelLabel = "CharLevelLabel";
// The collection's deck form: the white disc under the number.
inline constexpr std::string_view kCharLevelLine = "CharLevelLine";
// The experience: this level's and the level's need, with the slash between them (so spelled in the
// collection, and "LabelSlush" in the information pop-up), or the top level's mark.
inline constexpr std::string_view kCurrentCharLabel = "CurrentCharLabel";
inline constexpr std::string_view kAllCharLabel = "AllCharLabel";
inline constexpr std::string_view kLabelSlash = "LabelSlash";
inline constexpr std::string_view kLabelSlush = "LabelSlush";
inline constexpr std::string_view kMaxLabel = "MaxLabel";
}  // namespace LevelBarNames
