#pragma once
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UILabel.h"
#include "screens/Tutorial.h"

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

    // What every guide pop-up does when shown: the button takes a touch again, the guide waits in a loop and
    // the button picture of the current language shows.
    static void ShowGuide(eng::SkeletonAnimation* guide, eng::BoxCollider* button, eng::GameObject* en,
                          eng::GameObject* ko);
    // The first touch of the button: no second touch counts, and the guide gets ready.
    static void GuideReady(eng::SkeletonAnimation* guide, eng::BoxCollider* button, bool restart = false);
    // `label` shows the text of `key` in the current language, in the normal font.
    static void SetText(eng::UILabel* label, const std::string& key);

  protected:
    // The button: the guide gets ready, then `next` is asked of the tutorial.
    void HandOn(Tutorial::TutorialState next);

  private:
    eng::Routine HandOnLater(Tutorial::TutorialState next);
};
