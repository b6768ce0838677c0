/*
 * Ties this character to the milk_tea level column and its skill object.
 */
#include "characters/MilkTeaChar.h"

#include "characters/MilkTeaSkill.h"

float MilkTeaChar::GetLevelData() {
    return LevelColumn(&cLevelData::milk_tea);
}

void MilkTeaChar::CreateSkill() {
    CreateSkillObj<MilkTeaSkill>("milk_tea");
}
