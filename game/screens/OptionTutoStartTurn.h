#pragma once
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UILabel.h"

// The help's start turn: the start-turn choice's guide, which here closes at once.
class OptionTutoStartTurn : public eng::Component {
  public:
    eng::Ref<eng::SkeletonAnimation> ChocoAni;
    eng::Ref<eng::BoxCollider> colliderButton;
    eng::Ref<eng::GameObject> objBtn_En;
    eng::Ref<eng::GameObject> objBtn_Ko;
    eng::Ref<eng::UILabel> uiDesText_1;
    eng::Ref<eng::UILabel> uiDesText_2;
    // The help tab's blocker.
    eng::Ref<eng::GameObject> objStartTurnTouchBlock;

    void OnEnable() override;
    void ButtonClick();
};
