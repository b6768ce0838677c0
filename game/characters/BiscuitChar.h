/*
 * Character set up as number 7, with its own level column.
 */
#pragma once
#include "characters/Character.h"

class BiscuitChar : public Character {
  public:
    BiscuitChar() { SetCharAni(7); }
    float GetLevelData() override;
    void CreateSkill() override;
};
