#pragma once
#include "engine/core/Component.h"

// Stand-in for a character's skill until the characters work lands: only what the play core reads.
class Skill : public eng::Component {
  public:
    // The charge counter; 0 means ready.
    int SkillTurn = 1;
    bool bSkillCurrentUse = false;
    bool bOnce = false;
    virtual void RemoveEffectSkill() {}
    // Charges the skill by `amount`; ignored while the skill is in use; ready at 0.
    virtual void MinusSkillTurn(int amount) {
        if (bSkillCurrentUse) return;
        SkillTurn = SkillTurn - amount <= 0 ? 0 : SkillTurn - amount;
    }
    void ReduceTurn(int amount) {
        if (SkillTurn <= 0) SkillTurn = 0;
        MinusSkillTurn(amount);
    }
};
