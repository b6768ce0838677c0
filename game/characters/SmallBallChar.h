#pragma once
#include "characters/Character.h"

class SmallBallChar : public Character {
  public:
    SmallBallChar() { SetCharAni(21); }
    void CreateSkill() override;
};
