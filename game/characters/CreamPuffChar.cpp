/*
 * Supplies the cream puff's level value and creates its CreamPuffSkill.
 */
#include "characters/CreamPuffChar.h"

#include "characters/CreamPuffSkill.h"

float CreamPuffChar::GetLevelData() {
    return LevelColumn(&cLevelData::cream_puff);
}

void CreamPuffChar::CreateSkill() {
    CreateSkillObj<CreamPuffSkill>("cream_puff");
}
