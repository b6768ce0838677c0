#pragma once
#include "engine/core/Component.h"

namespace eng {
class SkeletonAnimation;
}

// The coin burst of a broken coin box, with the floating amount.
class Coin_explodeCtrl : public eng::Component {
  public:
    eng::Ref<eng::SkeletonAnimation> skelAniExplode;
    int nGetGold = 0;

    void PlayAnimation(int gold);
    void Finish();
};
