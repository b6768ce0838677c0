/*
 * A character with animation 3 and its own level data and skill.
 */
#pragma once
#include "characters/Character.h"

class IcecreamChar : public Character {
  public:
    IcecreamChar() { SetCharAni(3); }
    float GetLevelData() override;
    void CreateSkill() override;
};
