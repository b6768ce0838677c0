#pragma once
#include "blocks/BlockBaseCtrl.h"

// Stand-in for a board row until the board work lands.
class ParentBlockCtrl : public BlockBaseCtrl {
  public:
    // Lines left before the bottom line.
    int ParentNum = 8;
};
