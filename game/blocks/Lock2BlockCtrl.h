#pragma once
#include "blocks/LockBlockBaseCtrl.h"

// A chain of 2 pieces.
class Lock2BlockCtrl : public LockBlockBaseCtrl {
  public:
    void initLongNum() override { nLongNum = 2; }
};
