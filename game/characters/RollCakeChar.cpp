/*
 * Ties this character to the Roll_cake level column and its skill object.
 */
#include "characters/RollCakeChar.h"

#include "characters/RollCakeSkill.h"

float RollCakeChar::GetLevelData() {
    return LevelColumn(&cLevelData::Roll_cake);
}

void RollCakeChar::CreateSkill() {
    CreateSkillObj<RollCakeSkill>("roll_cake");
}
