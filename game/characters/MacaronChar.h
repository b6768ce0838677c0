/*
 * A character with animation 15 and its own level data and skill.
 */
#pragma once
#include "characters/Character.h"

class MacaronChar : public Character {
  public:
    MacaronChar() { SetCharAni(15); }
    float GetLevelData() override;
    void CreateSkill() override;
};
