/*
 * Character kind with animation number 17 and its own skill.
 */
#pragma once
#include "characters/Character.h"

class CoinQueenChar : public Character {
  public:
    CoinQueenChar() { SetCharAni(17); }
    float GetLevelData() override;
    void CreateSkill() override;
};
