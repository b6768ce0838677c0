/*
 * Supplies the chocolate ball's level value and creates its ChocolateballSkill with picture name
 * chocolate_ball.
 */
#include "characters/ChocolateballChar.h"

#include "characters/ChocolateballSkill.h"

float ChocolateballChar::GetLevelData() {
    return LevelColumn(&cLevelData::Chocolate_ball);
}

void ChocolateballChar::CreateSkill() {
    CreateSkillObj<ChocolateballSkill>("chocolate_ball");
}
