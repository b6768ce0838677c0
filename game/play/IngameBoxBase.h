#pragma once
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UILabel.h"

// An info box that explains a block kind the first time it reaches the board. While it is up the game
// holds; its button hands back to the game-over check 0.7 s later, which may open the next box.
class IngameBoxBase : public eng::Component {
  public:
    static constexpr float kCloseSeconds = 0.7f;

    eng::Ref<eng::UILabel> uiDesText;
    eng::Ref<eng::UILabel> uiTitleText;
    eng::Ref<eng::GameObject> objBtn_En;
    eng::Ref<eng::GameObject> objBtn_Ko;
    eng::Ref<eng::SkeletonAnimation> ChocoAni;
    eng::Ref<eng::BoxCollider> colliderButton;

    void OnEnable() override;
    virtual void initText() {}
    void initButton();
    void ButtonClick();

  protected:
    // The description shows the text of `key` in the normal font.
    void SetDescription(const char* key);

  private:
    eng::Routine CloseLater();
};
