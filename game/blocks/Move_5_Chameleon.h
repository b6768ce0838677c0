#pragma once
#include <algorithm>

#include "blocks/MoveBaseChameleon.h"

// A 5-cell moving block of either class; it starts two cells into the span.
class Move_5_Chameleon : public MoveBaseChameleon {
  public:
    int LongLength() const override { return 5; }
    void DoMakeMoveBlock() override { nBlockPosNum = nLCalPos + 2; }
};
