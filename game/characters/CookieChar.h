/*
 * Character kind with animation number 4 and its own skill.
 */
#pragma once
#include "characters/Character.h"

class CookieChar : public Character {
  public:
    CookieChar() { SetCharAni(4); }
    float GetLevelData() override;
    void CreateSkill() override;
};
