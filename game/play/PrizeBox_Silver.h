#pragma once
#include "rewards/PrizeBox_Base.h"

// A silver reward box won in a game; its contents are rolled from the box table's row "ingame_Silverbox".
class PrizeBox_Silver : public PrizeBox_Base {
  public:
    void Start() override { strBoxName = "ingame_Silverbox"; }
};
