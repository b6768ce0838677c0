#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"

// A jellybean fly-in over the currency bar: hides itself when its flight ends.
class JellyBean_RewardCtrl : public eng::Component, public eng::AnimationEventReceiver {
  public:
    void FinishAni();
    bool OnAnimationEvent(const std::string& name) override;
};
