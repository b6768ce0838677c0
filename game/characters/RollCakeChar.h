/*
 * A Character that passes 0 to SetCharAni and overrides level value and skill.
 */
#pragma once
#include "characters/Character.h"

class RollCakeChar : public Character {
  public:
    RollCakeChar() { SetCharAni(0); }
    float GetLevelData() override;
    void CreateSkill() override;
};
