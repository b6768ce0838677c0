/*
 * Reads the level value from the Candy column and creates the CandySkill.
 */
#include "characters/CandyChar.h"

#include "characters/CandySkill.h"

float CandyChar::GetLevelData() {
    return LevelColumn(&cLevelData::Candy);
}

void CandyChar::CreateSkill() {
    CreateSkillObj<CandySkill>("candy");
}
