/*
 * Ties the lollipop character to its own level-data column and skill object.
 */
#include "characters/LollipopChar.h"

#include "characters/LollipopSkill.h"

float LollipopChar::GetLevelData() {
    return LevelColumn(&cLevelData::Lollipop);
}

void LollipopChar::CreateSkill() {
    CreateSkillObj<LollipopSkill>("lollipop");
}
