/*
 * Reads the level value from the Candy_corn column and creates the CandyCornSkill.
 */
#include "characters/CandyCornChar.h"

#include "characters/CandyCornSkill.h"

float CandyCornChar::GetLevelData() {
    return LevelColumn(&cLevelData::Candy_corn);
}

void CandyCornChar::CreateSkill() {
    CreateSkillObj<CandyCornSkill>("candy_corn");
}
