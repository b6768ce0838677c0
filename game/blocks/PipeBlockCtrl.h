#pragma once
#include "blocks/BlockBaseCtrl.h"

// A pipe-shaped numbered block: a plain block with the pipe's break particle; its number reads upright
// however the template turns the pipe.
class PipeBlockCtrl : public BlockBaseCtrl {
  public:
    void DoinitPop(eng::Transform* parent, PoolMgr::BlockType kind, int cell) override;
    void initBlock() override;
};
