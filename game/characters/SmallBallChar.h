/*
 * A character kind that puts its own object creation in place of a deck skill.
 */
#pragma once
#include "characters/CharOfKind.h"

class SmallBallChar : public CharOfKind<CharKind::Ani::eCharSmallBall> {
  public:
    void CreateSkill() override;
};
