/*
 * Its button requests SkillPlay, which reopens the skills but not touch.
 */
#include "screens/Tutorial_Skill.h"

void Tutorial_Skill::initText() {
    SetText(uiText_1, "Tutoiral_SkillReady");
    SetText(uiText_2, "Tutoiral_SkillUse");
}

void Tutorial_Skill::PushButton_Skill() {
    HandOn(TutorialState::SkillPlay);
}
