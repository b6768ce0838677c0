#pragma once
#include "characters/Skill.h"

class BiscuitSkill : public Skill {
  public:
    // Until its effect is built, a use ends at once and gives the aim back.
    void doSkill() override { EndWithoutEffect(); }
};
