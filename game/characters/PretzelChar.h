/*
 * A Character that passes 16 to SetCharAni and overrides level value and skill.
 */
#pragma once
#include "characters/Character.h"

class PretzelChar : public Character {
  public:
    PretzelChar() { SetCharAni(16); }
    float GetLevelData() override;
    void CreateSkill() override;
};
