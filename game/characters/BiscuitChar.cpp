/*
 * Reads the level value from the Biscuit column and creates the BiscuitSkill.
 */
#include "characters/BiscuitChar.h"

#include "characters/BiscuitSkill.h"

float BiscuitChar::GetLevelData() {
    return LevelColumn(&cLevelData::Biscuit);
}

void BiscuitChar::CreateSkill() {
    CreateSkillObj<BiscuitSkill>("biscuit");
}
