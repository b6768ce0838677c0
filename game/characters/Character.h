#pragma once
#include "characters/Skill.h"
#include "engine/core/Component.h"

// Stand-in for a deck character until the characters work lands.
class Character : public eng::Component {
  public:
    eng::Ref<Skill> skill;
};
