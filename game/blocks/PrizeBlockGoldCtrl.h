/*
 * Supplies the gold name and reward to the shared prize box course.
 */
#pragma once
#include "blocks/PrizeBlockBaseCtrl.h"

// The gold prize box.
class PrizeBlockGoldCtrl : public PrizeBlockBaseCtrl {
  public:
    void DoinitPop(eng::Transform* parent, PoolMgr::BlockType kind, int cell) override;
    void AddListPrize() override;
};
