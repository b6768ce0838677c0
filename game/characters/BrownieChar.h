#pragma once
#include "characters/Character.h"

class BrownieChar : public Character {
  public:
    BrownieChar() { SetCharAni(14); }
    void CreateSkill() override;
};
