#pragma once
#include <algorithm>

#include "blocks/MoveBaseChameleon.h"

// A 6-cell moving block of either class; it starts one cell into the span.
class Move_6_Chameleon : public MoveBaseChameleon {
  public:
    int LongLength() const override { return 6; }
    void DoMakeMoveBlock() override { nBlockPosNum = nLCalPos + 1; }
};
