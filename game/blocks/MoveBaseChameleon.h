#pragma once
#include "blocks/MakeBlockChameleon.h"

// The making sequence of a chameleon's moving block; each maker adds its start-cell rule.
class MoveBaseChameleon : public MakeBlockChameleon {
  public:
    virtual void DoMakeMoveBlock() {}
    virtual void MakeMoveBlock();
    // The track length this maker makes, and its length type.
    virtual int LongLength() const = 0;
    // The chameleon's cell.
    int StartCell() const;
    CalcBlock::BlockLength LengthType() const {
        return static_cast<CalcBlock::BlockLength>(static_cast<int>(CalcBlock::BlockLength::eMoving3) +
                                                   LongLength() - 3);
    }
};
