#pragma once
#include <vector>

#include "blocks/BlockBaseCtrl.h"

// Stand-in until the long blocks are built: the cells a long block covers.
class LongBlockBaseCtrl : public BlockBaseCtrl {
  public:
    std::vector<int> nBlockNum;
};
