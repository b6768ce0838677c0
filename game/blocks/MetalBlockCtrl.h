#pragma once
#include "blocks/BlockBaseCtrl.h"

// The metal block: a numbered block with a shield on one of its four sides, chosen at random.
class MetalBlockCtrl : public BlockBaseCtrl {
  public:
    void DoinitPop(eng::Transform* parent, PoolMgr::BlockType kind, int cell) override;
    void initBlock() override;
};
