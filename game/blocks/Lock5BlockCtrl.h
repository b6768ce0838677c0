#pragma once
#include "blocks/LockBlockBaseCtrl.h"

// A chain of 5 pieces.
class Lock5BlockCtrl : public LockBlockBaseCtrl {
  public:
    void initLongNum() override { nLongNum = 5; }
};
