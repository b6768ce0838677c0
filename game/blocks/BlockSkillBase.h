#pragma once
#include "engine/core/Component.h"

// A one-turn effect a block leaves behind; it waits in a queue of the game until a turn start runs it.
class BlockSkillBase : public eng::Component {
  public:
    virtual void DoBlockSkill() = 0;
};
