/*
 * Reads the level value from the Eclair column and creates EclairSkill.
 */
#include "characters/EclairChar.h"

#include "characters/EclairSkill.h"

float EclairChar::GetLevelData() {
    return LevelColumn(&cLevelData::Eclair);
}

void EclairChar::CreateSkill() {
    CreateSkillObj<EclairSkill>("eclair");
}
