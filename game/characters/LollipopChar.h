/*
 * A character with animation 6 and its own level data and skill.
 */
#pragma once
#include "characters/Character.h"

class LollipopChar : public Character {
  public:
    LollipopChar() { SetCharAni(6); }
    float GetLevelData() override;
    void CreateSkill() override;
};
