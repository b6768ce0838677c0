#pragma once
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/BoxCollider.h"

// A panel of the collection's first-visit tutorial: the guide waits beside its texts; the button hands on
// to the next panel 0.7 s after its first touch.
class Tuto_Collection_Base : public eng::Component {
  public:
    eng::Ref<eng::SkeletonAnimation> ChocoAni;
    eng::Ref<eng::BoxCollider> colliderButton;
    eng::Ref<eng::GameObject> objBtn_En;
    eng::Ref<eng::GameObject> objBtn_Ko;

    void OnEnable() override;
    void ButtonClick();
    virtual void initText() {}
    virtual void ClosePopUp() {}

  private:
    eng::Routine CloseLater();
};
