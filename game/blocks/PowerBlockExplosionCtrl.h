#pragma once
#include "engine/core/Component.h"

namespace eng {
class SkeletonAnimation;
}

// The burst of a broken power box; at its end it floats the power text.
class PowerBlockExplosionCtrl : public eng::Component {
  public:
    eng::Ref<eng::SkeletonAnimation> skelAni;

    void OnEnable() override;

  private:
    void Finish();
};
