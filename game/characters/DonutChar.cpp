/*
 * Gives the donut character its DonutSkill, created with the key "doughnut".
 */
#include "characters/DonutChar.h"

#include "characters/DonutSkill.h"

void DonutChar::CreateSkill() {
    CreateSkillObj<DonutSkill>("doughnut");
}
