/*
 * A Character that passes 9 to SetCharAni and overrides level value and skill.
 */
#pragma once
#include "characters/Character.h"

class MilkTeaChar : public Character {
  public:
    MilkTeaChar() { SetCharAni(9); }
    float GetLevelData() override;
    void CreateSkill() override;
};
