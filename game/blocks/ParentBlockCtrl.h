#pragma once
#include "blocks/BlockBaseCtrl.h"

// A row on the board: its blocks hang under it, so moving the row moves them.
class ParentBlockCtrl : public BlockBaseCtrl {
  public:
    // Moves left before the row stands on the end line: 8 when it enters, 0 on the end line.
    int ParentNum = 8;

    ParentBlockCtrl() { set_BlockType(PoolMgr::BlockType::eParentObj); }

    bool isGameOverBlock() override { return false; }
};
