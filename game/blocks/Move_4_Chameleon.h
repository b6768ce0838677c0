#pragma once
#include <algorithm>

#include "blocks/MoveBaseChameleon.h"

// A 4-cell moving block; it starts at the chameleon's cell, at most 4.
class Move_4_Chameleon : public MoveBaseChameleon {
  public:
    int LongLength() const override { return 4; }
    void DoMakeMoveBlock() override { nBlockPosNum = std::min(StartCell(), 4); }
};
