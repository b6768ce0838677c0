/*
 * Ties the marshmallow character to its own level-data column and its skill object.
 */
#include "characters/MarshmallowChar.h"

#include "characters/MarshmallowSkill.h"

float MarshmallowChar::GetLevelData() {
    return LevelColumn(&cLevelData::Marshmallow);
}

void MarshmallowChar::CreateSkill() {
    CreateSkillObj<MarshmallowSkill>("marshmallow");
}
