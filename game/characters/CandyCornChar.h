/*
 * Character set up as number 10, with its own level column.
 */
#pragma once
#include "characters/Character.h"

class CandyCornChar : public Character {
  public:
    CandyCornChar() { SetCharAni(10); }
    float GetLevelData() override;
    void CreateSkill() override;
};
