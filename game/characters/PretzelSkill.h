#pragma once
#include "characters/Skill.h"

class PretzelSkill : public Skill {
  public:
    // Block points never charge the rescue.
    void MinusSkillTurn(int32_t) override {}
    // Until its effect is built, a use ends at once and gives the aim back.
    void doSkill() override { EndWithoutEffect(); }
};
