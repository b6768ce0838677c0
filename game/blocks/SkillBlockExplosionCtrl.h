#pragma once
#include "engine/core/Component.h"

namespace eng {
class SkeletonAnimation;
}

// The burst of a broken skill box; at its end it floats the charge it gave.
class SkillBlockExplosionCtrl : public eng::Component {
  public:
    eng::Ref<eng::SkeletonAnimation> skelAni;
    int nNumPercent = 0;

    void OnEnable() override;

  private:
    void Finish();
};
