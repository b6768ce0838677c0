#pragma once
#include "blocks/LockBlockBaseCtrl.h"

// A chain of 4 pieces.
class Lock4BlockCtrl : public LockBlockBaseCtrl {
  public:
    void initLongNum() override { nLongNum = 4; }
};
