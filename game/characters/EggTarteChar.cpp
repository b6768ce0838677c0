/*
 * Reads the level value from the Eggtarte column and creates EggTarteSkill.
 */
#include "characters/EggTarteChar.h"

#include "characters/EggTarteSkill.h"

float EggTarteChar::GetLevelData() {
    return LevelColumn(&cLevelData::Eggtarte);
}

void EggTarteChar::CreateSkill() {
    CreateSkillObj<EggTarteSkill>("egg_tart");
}
