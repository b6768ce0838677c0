#pragma once
#include <string_view>

// Names of the objects many scenes make alike: their builders and templates name them and every lookup
// finds them by these.
namespace SceneNames {
// The game tutorial's object (only the scene "Tutorial" has it).
inline constexpr std::string_view kTutorial = "Tutorial";
// A pop-up's or panel's close button; some are bound to a handler of that name too.
inline constexpr std::string_view kCloseButton = "CloseButton";
// The object whose AniMgr holds the characters' skeletons, one per scene that shows characters.
inline constexpr std::string_view kAniMgr = "AniMgr";
// A character's animated figure in its card or slot.
inline constexpr std::string_view kCharAni = "CharAni";
// The empty frame of a deck slot, hidden while a character stands in the slot.
inline constexpr std::string_view kDeck = "deck";
}  // namespace SceneNames
