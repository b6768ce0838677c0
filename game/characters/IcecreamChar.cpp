/*
 * Ties the ice-cream character to its own level-data column and skill object.
 */
#include "characters/IcecreamChar.h"

#include "characters/IcecreamSkill.h"

float IcecreamChar::GetLevelData() {
    return LevelColumn(&cLevelData::Icecream);
}

void IcecreamChar::CreateSkill() {
    CreateSkillObj<IcecreamSkill>("icecream");
}
