#pragma once
#include "blocks/BlockSkillBase.h"

// One doubled volley: every ball hits with twice its own power for the turn it runs in.
class PowerBlockSkill : public BlockSkillBase {
  public:
    void DoBlockSkill() override { DoubleBallPower(); }
    void DoubleBallPower();
};
