/*
 * Ties this character to the Pudding level column and its skill object.
 */
#include "characters/PuddingChar.h"

#include "characters/PuddingSkill.h"

float PuddingChar::GetLevelData() {
    return LevelColumn(&cLevelData::Pudding);
}

void PuddingChar::CreateSkill() {
    CreateSkillObj<PuddingSkill>("pudding");
}
