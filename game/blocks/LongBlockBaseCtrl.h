#pragma once
#include <vector>

#include "blocks/BlockBaseCtrl.h"

// Stand-in until the board work lands: the cells a long block covers.
class LongBlockBaseCtrl : public BlockBaseCtrl {
  public:
    std::vector<int> nBlockNum;
};
