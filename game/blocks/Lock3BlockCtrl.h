#pragma once
#include "blocks/LockBlockBaseCtrl.h"

// A chain of 3 pieces.
class Lock3BlockCtrl : public LockBlockBaseCtrl {
  public:
    void initLongNum() override { nLongNum = 3; }
};
