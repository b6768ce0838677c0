#pragma once
#include "blocks/BlockBaseCtrl.h"

// Stand-in for a reel of a slot machine until the slot machine is built.
class SlotBlockCtrl : public BlockBaseCtrl {
  public:
    // Lets the machine look at its three reels after a skill's damage.
    virtual void CheckCount() {}
};
