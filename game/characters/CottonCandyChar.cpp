/*
 * Supplies the cotton candy's level value and creates its CottonCandySkill.
 */
#include "characters/CottonCandyChar.h"

#include "characters/CottonCandySkill.h"

float CottonCandyChar::GetLevelData() {
    return LevelColumn(&cLevelData::CottonCandy);
}

void CottonCandyChar::CreateSkill() {
    CreateSkillObj<CottonCandySkill>("cotton_candy");
}
