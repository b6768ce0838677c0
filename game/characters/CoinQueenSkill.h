#pragma once
#include "characters/Skill.h"

// Passive: its presence in the deck is what the payout looks for to add its bonus.
class CoinQueenSkill : public Skill {
  public:
    void Start() override;
    void initSkill() override;
    void MinusSkillTurn(int32_t) override {}
};
