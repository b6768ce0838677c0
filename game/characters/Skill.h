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
};
