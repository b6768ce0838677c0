/*
 * Ties the macaron character to its own level-data column and skill object.
 */
#include "characters/MacaronChar.h"

#include "characters/MacaronSkill.h"

float MacaronChar::GetLevelData() {
    return LevelColumn(&cLevelData::Macaron);
}

void MacaronChar::CreateSkill() {
    CreateSkillObj<MacaronSkill>("macaron");
}
