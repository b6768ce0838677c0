/*
 * Character kind with animation number 5 and its own skill.
 */
#pragma once
#include "characters/Character.h"

class CreamPuffChar : public Character {
  public:
    CreamPuffChar() { SetCharAni(5); }
    float GetLevelData() override;
    void CreateSkill() override;
};
