/*
 * Supplies the silver name and reward to the shared prize box course.
 */
#pragma once
#include "blocks/PrizeBlockBaseCtrl.h"

// The silver prize box.
class PrizeBlockSilverCtrl : public PrizeBlockBaseCtrl {
  public:
    void DoinitPop(eng::Transform* parent, PoolMgr::BlockType kind, int cell) override;
    void AddListPrize() override;
};
