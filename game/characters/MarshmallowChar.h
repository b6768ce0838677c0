/*
 * A character with animation 11 and its own level data and skill.
 */
#pragma once
#include "characters/Character.h"

class MarshmallowChar : public Character {
  public:
    MarshmallowChar() { SetCharAni(11); }
    float GetLevelData() override;
    void CreateSkill() override;
};
