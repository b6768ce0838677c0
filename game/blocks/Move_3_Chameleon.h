#pragma once
#include <algorithm>

#include "blocks/MoveBaseChameleon.h"

// A 3-cell moving block; it starts at the chameleon's cell, at most 5.
class Move_3_Chameleon : public MoveBaseChameleon {
  public:
    int LongLength() const override { return 3; }
    void DoMakeMoveBlock() override { nBlockPosNum = std::min(StartCell(), 5); }
};
