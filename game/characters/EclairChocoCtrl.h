#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"

class EclairSkill;

// The eclair's chocolate floor: its art says when it has appeared and when its break is over.
class EclairChocoCtrl : public eng::Component, public eng::AnimationEventReceiver {
  public:
    eng::Ref<EclairSkill> mySkill;

    void Start() override;
    bool OnAnimationEvent(const std::string& name) override;
    void FinishSkill();
    void DestoryChoco();
};
