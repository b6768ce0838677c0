#pragma once
#include "blocks/BlockBaseCtrl.h"

// Stand-in for a metal block's shield until that family is built: it stays with the block it guards.
class MetalShieldCtrl : public BlockBaseCtrl {
  public:
    eng::Ref<BlockBaseCtrl> BCtrl;
};
