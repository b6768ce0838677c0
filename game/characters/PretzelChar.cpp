/*
 * Ties this character to the Pretzel level column and its skill object.
 */
#include "characters/PretzelChar.h"

#include "characters/PretzelSkill.h"

float PretzelChar::GetLevelData() {
    return LevelColumn(&cLevelData::Pretzel);
}

void PretzelChar::CreateSkill() {
    CreateSkillObj<PretzelSkill>("pretzel");
}
