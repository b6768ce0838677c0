#pragma once
#include "rewards/PrizeBox_Base.h"

// A rainbow reward box won in a game; its contents are rolled from the box table's row "ingame_Rainbowbox".
class PrizeBox_Rainbow : public PrizeBox_Base {
  public:
    void Start() override { strBoxName = "ingame_Rainbowbox"; }
};
