/*
 * Sets character animation 20 and overrides the level value and skill.
 */
#pragma once
#include "characters/Character.h"

class EggTarteChar : public Character {
  public:
    EggTarteChar() { SetCharAni(20); }
    float GetLevelData() override;
    void CreateSkill() override;
};
