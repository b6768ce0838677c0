#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"

// The mode list's gold fly-in: hides itself when its animation ends.
class Gold_RewardCtrl : public eng::Component, public eng::AnimationEventReceiver {
  public:
    void FinishAni();
    bool OnAnimationEvent(const std::string& name) override;
};
