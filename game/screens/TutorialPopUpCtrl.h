#pragma once
#include <string>

#include "common/TutorialState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UILabel.h"

// A guide pop-up of the game tutorial: the guide waits while it is shown, and its button hands on to the
// next step 0.7 s after the guide got ready.
class TutorialPopUpCtrl : public eng::Component {
  public:
    static constexpr float kHandOnSeconds = 0.7f;

    eng::Ref<eng::SkeletonAnimation> skelAni;
    eng::Ref<eng::BoxCollider> colliderButton;
    eng::Ref<eng::GameObject> objButton_En;
    eng::Ref<eng::GameObject> objButton_Ko;

    void OnEnable() override;
    virtual void initText() {}

  protected:
    static void SetText(eng::UILabel* label, const std::string& key);
    // The button: the guide gets ready, then `next` is asked of the tutorial.
    void HandOn(TutorialState next);

  private:
    eng::Routine HandOnLater(TutorialState next);
};
