/*
 * Character kind with animation number 18 and its own skill.
 */
#pragma once
#include "characters/Character.h"

class CottonCandyChar : public Character {
  public:
    CottonCandyChar() { SetCharAni(18); }
    float GetLevelData() override;
    void CreateSkill() override;
};
