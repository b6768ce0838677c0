/*
 * Character kind with animation number 1 and its own skill.
 */
#pragma once
#include "characters/Character.h"

class ChocolateballChar : public Character {
  public:
    ChocolateballChar() { SetCharAni(1); }
    float GetLevelData() override;
    void CreateSkill() override;
};
