#pragma once
#include "engine/core/Component.h"

namespace eng {
class SkeletonAnimation;
class TrackEntry;
}  // namespace eng

// The candy corn's explosion: plays once each time it is shown, then hides itself.
class CandyCornExplosionCtrl : public eng::Component {
  public:
    eng::Ref<eng::SkeletonAnimation> skelAni;

    void OnEnable() override;
    void Finish(eng::TrackEntry& entry);
};
