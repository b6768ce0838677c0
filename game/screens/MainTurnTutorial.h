#pragma once
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UILabel.h"

// The guide of the start-turn pop-up's first opening; its button frees the pop-up.
class MainTurnTutorial : public eng::Component {
  public:
    eng::Ref<eng::SkeletonAnimation> ChocoAni;
    eng::Ref<eng::BoxCollider> colliderButton;
    eng::Ref<eng::GameObject> objBtn_En;
    eng::Ref<eng::GameObject> objBtn_Ko;
    eng::Ref<eng::UILabel> uiDesText_1;
    eng::Ref<eng::UILabel> uiDesText_2;
    // The blocker over the start-turn pop-up.
    eng::Ref<eng::GameObject> objStartTurnTouchBlock;

    void OnEnable() override;
    void ButtonClick();

  private:
    eng::Routine CloseLater();
};
