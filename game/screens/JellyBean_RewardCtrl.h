#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"

// The mode list's jellybean fly-in: hides itself when its animation ends.
class JellyBean_RewardCtrl : public eng::Component, public eng::AnimationEventReceiver {
  public:
    void FinishAni();
    bool OnAnimationEvent(const std::string& name) override;
};
