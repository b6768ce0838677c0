#pragma once
#include <vector>

#include "blocks/BlockBaseCtrl.h"

// Stand-in until the moving blocks are built: the track cells, then -1 entries.
class MoveBlockBaseCtrl : public BlockBaseCtrl {
  public:
    std::vector<int> nBlockNum;
};
