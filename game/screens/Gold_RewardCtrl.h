#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"

// A gold fly-in over the currency bar: hides itself when its flight ends.
class Gold_RewardCtrl : public eng::Component, public eng::AnimationEventReceiver {
  public:
    void FinishAni();
    bool OnAnimationEvent(const std::string& name) override;
};
