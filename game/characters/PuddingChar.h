/*
 * A Character that passes 13 to SetCharAni and overrides level value and skill.
 */
#pragma once
#include "characters/Character.h"

class PuddingChar : public Character {
  public:
    PuddingChar() { SetCharAni(13); }
    float GetLevelData() override;
    void CreateSkill() override;
};
