#pragma once
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UILabel.h"

// The start-turn choice's guide: shown, the guide waits with its two texts; its button closes it with the
// blocker it stands over, after the guide got ready (MainTurnTutorial) or at once (OptionTutoStartTurn).
class StartTurnGuide : public eng::Component {
  public:
    eng::Ref<eng::SkeletonAnimation> ChocoAni;
    eng::Ref<eng::BoxCollider> colliderButton;
    eng::Ref<eng::GameObject> objBtn_En;
    eng::Ref<eng::GameObject> objBtn_Ko;
    eng::Ref<eng::UILabel> uiDesText_1;
    eng::Ref<eng::UILabel> uiDesText_2;
    // The blocker over the start-turn pop-up (in the help, the help tab's).
    eng::Ref<eng::GameObject> objStartTurnTouchBlock;

    void OnEnable() override;

  protected:
    // The button has taken its one touch already.
    bool Pressed() const;
    // Hides the guide and the blocker.
    void Close();
};
