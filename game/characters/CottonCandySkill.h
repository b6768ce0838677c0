#pragma once
#include "characters/Skill.h"

// Passive: shortens every deck character's cooldown once, when the board is built.
class CottonCandySkill : public Skill {
  public:
    void Start() override;
    void initSkill() override;
    void MinusSkillTurn(int32_t) override {}
    void SetOtheSkillCoolDown();
};
