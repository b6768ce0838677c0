#pragma once
#include "blocks/BlockBaseCtrl.h"

// Stand-in until the black hole lands: the count of balls swallowed in this volley.
class BlackHoleBaseCtrl : public BlockBaseCtrl {
  public:
    static inline int nDisableBallCount = 0;
};
