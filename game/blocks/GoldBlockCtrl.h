#pragma once
#include "blocks/BlockBaseCtrl.h"
#include "engine/anim/SkeletonAnimation.h"

// Stand-in until the pickups work lands: the gold coin placed at turn start.
class GoldBlockCtrl : public BlockBaseCtrl {
  public:
    eng::Ref<eng::SkeletonAnimation> CoinAni;
};
