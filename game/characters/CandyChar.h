/*
 * Character set up as number 8, with its own level column.
 */
#pragma once
#include "characters/Character.h"

class CandyChar : public Character {
  public:
    CandyChar() { SetCharAni(8); }
    float GetLevelData() override;
    void CreateSkill() override;
};
