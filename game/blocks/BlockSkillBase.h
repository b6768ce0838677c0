#pragma once
#include "engine/core/Component.h"

// Stand-in until the power box lands: a queued one-turn effect.
class BlockSkillBase : public eng::Component {
  public:
    virtual void DoBlockSkill() {}
};
