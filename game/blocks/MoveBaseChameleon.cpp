/*
 * Runs the whole change in order: get a stopped block, set its span, let the subclass choose the
 * start cell, then place the block and start it.
 */
#include "blocks/MoveBaseChameleon.h"

#include "blocks/ChameleonCtrl.h"
#include "blocks/MoveBlockBaseCtrl.h"

void MoveBaseChameleon::MakeMoveBlock() {
    MoveBlockBaseCtrl* block = initMoveBlock(trParent.get(), BlockLengthType);
    objLong = block ? block->gameObject() : nullptr;
    if (!block) return;
    CalcBlockPos(nBlockLongLength);
    SetFrontBacknBlockNum(*block);
    // This follows CalcBlockPos because some makers derive the start cell from nLCalPos.
    DoMakeMoveBlock();
    vecBlockPos = block->initPosition(nBlockPosNum);
    SetBlockPosition(objLong.get(), fBlockY, vecBlockPos);
    block->ResetPosition();
    block->MoveMoveBlock();
    setChameleon();
    // The block takes over the chameleon's number in place of its own.
    if (chamCtrl) block->set_BlockHp(chamCtrl->BlockHp());
}

int MoveBaseChameleon::StartCell() const {
    return chamCtrl ? chamCtrl->BlockNum() : 0;
}
