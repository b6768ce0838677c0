#pragma once
#include <string_view>

// Names of a character information pop-up's parts: its template names them and the pop-up finds them by
// these.
namespace InfoPopUpNames {
// A level frame's two skill boxes: this level's and the next one's.
inline constexpr std::string_view kCurrentSkill = "CurrentSkill";
inline constexpr std::string_view kNextSkill = "NextSkill";
// In a skill box: its grade box (with the level number) and its text.
inline constexpr std::string_view kGrade = "Grade";
inline constexpr std::string_view kLvNumText = "LvNumText";
inline constexpr std::string_view kSkillText = "SkillText";
// The ground of an obtainable character's explanation.
inline constexpr std::string_view kCharacterExplain = "CharacterExplain";
}  // namespace InfoPopUpNames
