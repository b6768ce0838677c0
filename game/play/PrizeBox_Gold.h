#pragma once
#include "rewards/PrizeBox_Base.h"

// A gold reward box won in a game; its contents are rolled from the box table's row "ingame_Goldbox".
class PrizeBox_Gold : public PrizeBox_Base {
  public:
    void Start() override { strBoxName = "ingame_Goldbox"; }
};
