#pragma once
#include <string>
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
// The skill boxes' arrow between this level's box and the next one's, in two strokes.
inline constexpr std::string_view kArrow = "Arrow";
inline constexpr std::string_view kArrow1 = "Arrow1";
inline constexpr std::string_view kArrow2 = "Arrow2";
// The bar of grade pictures: one per grade and language, named after the grade's short name.
inline constexpr std::string_view kGradeBar = "LevelBar";
inline constexpr std::string_view kGorgeous = "Gor";
inline constexpr std::string_view kSavory = "Sav";
inline constexpr std::string_view kTasty = "Tas";
inline std::string GradeSprite(std::string_view grade, bool korean) {
    return "GradeSprite_" + std::string(grade) + (korean ? "_Ko" : "_En");
}
// The ground of an obtainable character's explanation.
inline constexpr std::string_view kCharacterExplain = "CharacterExplain";
}  // namespace InfoPopUpNames
