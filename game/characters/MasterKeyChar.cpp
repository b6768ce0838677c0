/*
 * Ties this character to the MasterKey level column and its skill object.
 */
#include "characters/MasterKeyChar.h"

#include "characters/MasterKeySkill.h"

float MasterKeyChar::GetLevelData() {
    return LevelColumn(&cLevelData::MasterKey);
}

void MasterKeyChar::CreateSkill() {
    CreateSkillObj<MasterKeySkill>("master_key");
}
