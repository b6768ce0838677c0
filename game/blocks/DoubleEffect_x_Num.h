#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/render/TextMesh.h"

// The mark shown over a block whose hit points the row's multiplier raised ("x2.5").
class DoubleEffect_x_Num : public eng::Component, public eng::AnimationEventReceiver {
  public:
    eng::Ref<eng::TextMesh> text_xNum;

    void initText(float multiplier);
    // The end of the mark's animation.
    void FinishEffect();
    bool OnAnimationEvent(const std::string& name) override;
    // "x" and the shortest decimal of the multiplier: x1.5, x2, x4.5.
    static std::string MarkText(float multiplier);
};
