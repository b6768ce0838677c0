/*
 * A Character that passes 19 to SetCharAni and overrides level value and skill.
 */
#pragma once
#include "characters/Character.h"

class MasterKeyChar : public Character {
  public:
    MasterKeyChar() { SetCharAni(19); }
    float GetLevelData() override;
    void CreateSkill() override;
};
