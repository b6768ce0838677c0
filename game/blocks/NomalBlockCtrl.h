#pragma once
#include "blocks/BlockBaseCtrl.h"

// The plain numbered block (and the card-shaped ones): placed at its cell, pays the sugar block's points.
class NomalBlockCtrl : public BlockBaseCtrl {
  public:
    void DoinitPop(eng::Transform* parent, PoolMgr::BlockType kind, int cell) override;
    void initBlock() override { BlockBaseCtrl::initBlock(); }
};
