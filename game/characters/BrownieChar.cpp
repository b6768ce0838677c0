/*
 * Creates the BrownieSkill for the character under the name "brownie".
 */
#include "characters/BrownieChar.h"

#include "characters/BrownieSkill.h"

void BrownieChar::CreateSkill() {
    CreateSkillObj<BrownieSkill>("brownie");
}
