/*
 * Supplies the rainbow name and reward to the shared prize box course.
 */
#pragma once
#include "blocks/PrizeBlockBaseCtrl.h"

// The rainbow prize box.
class PrizeBlockRainbowCtrl : public PrizeBlockBaseCtrl {
  public:
    void DoinitPop(eng::Transform* parent, PoolMgr::BlockType kind, int cell) override;
    void AddListPrize() override;
};
