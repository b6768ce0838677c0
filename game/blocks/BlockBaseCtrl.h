#pragma once
#include "blocks/PoolMgr.h"
#include "engine/core/Component.h"

class ParentBlockCtrl;
class ChameleonCtrl;

// Stand-in for the block base until the board work lands: only what the play core reads.
class BlockBaseCtrl : public eng::Component {
  public:
    PoolMgr::BlockType nBlockType = PoolMgr::BlockType::eParentObj;
    // The cell of the row, 0 (left) to 6.
    int BlockNum = 0;
    // The chameleon that made this block, if one did.
    eng::Ref<ChameleonCtrl> chamelCtrl;

    // Puts the block into `row` at `cell`.
    virtual void initPop(ParentBlockCtrl* row, int cell);
};
