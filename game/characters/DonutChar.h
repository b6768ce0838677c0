/*
 * Sets character animation 12 and overrides which skill gets created.
 */
#pragma once
#include "characters/Character.h"

class DonutChar : public Character {
  public:
    DonutChar() { SetCharAni(12); }
    void CreateSkill() override;
};
