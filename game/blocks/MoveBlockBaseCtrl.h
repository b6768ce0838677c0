#pragma once
#include <vector>

#include "blocks/BlockBaseCtrl.h"

// Stand-in until the board work lands: a moving block's track cells, then -1 entries.
class MoveBlockBaseCtrl : public BlockBaseCtrl {
  public:
    std::vector<int> nBlockNum;
};
