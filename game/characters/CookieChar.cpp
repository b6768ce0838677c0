/*
 * Supplies the cookie's level value and creates its CookieSkill.
 */
#include "characters/CookieChar.h"

#include "characters/CookieSkill.h"

float CookieChar::GetLevelData() {
    return LevelColumn(&cLevelData::Cookie);
}

void CookieChar::CreateSkill() {
    CreateSkillObj<CookieSkill>("cookie");
}
