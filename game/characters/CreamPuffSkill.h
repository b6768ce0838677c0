#pragma once
#include <cstdint>

#include "characters/Skill.h"

// The cream puff: the character itself is aimed and fired as a bomb that blasts the blocks around the
// first one it strikes. The use does not spend the turn.
class CreamPuffSkill : public Skill {
  public:
    int32_t nDamage = 0;

    void Start() override;
    void SkillSound() override;
    void doSkill() override;
    // Also puts the bottom wall back and uncovers the skill buttons.
    void SkillEnd() override;
};
