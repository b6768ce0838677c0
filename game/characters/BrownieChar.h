#pragma once
#include "characters/BrownieSkill.h"
#include "characters/CharOfKind.h"

class BrownieChar : public CharOfKind<CharKind::Ani::eCharBrownie, BrownieSkill> {
  public:
    // The skill-value table has no brownie column: the rows the preview makes per use.
    static constexpr float kLevelValue = 3;
    float GetLevelData() override { return kLevelValue; }
};
