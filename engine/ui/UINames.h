#pragma once
#include <string_view>

// The names interface trees give their usual parts, for the scenes that build them and the code that finds
// them.
namespace eng::UINames {
// The object with the UIRoot that a screen's widgets hang under.
inline constexpr std::string_view kRoot = "UI Root";
// The text of a button, field or text area: a label child.
inline constexpr std::string_view kLabel = "Label";
// A scroll view, and the grid under it that lays out its items.
inline constexpr std::string_view kScrollView = "ScrollView";
inline constexpr std::string_view kGrid = "Grid";
}  // namespace eng::UINames
