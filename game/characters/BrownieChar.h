#pragma once
#include "characters/Character.h"

class BrownieChar : public Character {
  public:
    // The skill-value table has no brownie column: the rows the preview makes per use.
    static constexpr float kLevelValue = 3;

    BrownieChar() { SetCharAni(14); }
    float GetLevelData() override { return kLevelValue; }
    void CreateSkill() override;
};
