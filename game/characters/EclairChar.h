/*
 * Sets character animation 2 and overrides the level value and skill.
 */
#pragma once
#include "characters/Character.h"

class EclairChar : public Character {
  public:
    EclairChar() { SetCharAni(2); }
    float GetLevelData() override;
    void CreateSkill() override;
};
