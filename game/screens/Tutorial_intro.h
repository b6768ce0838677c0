#pragma once
#include "screens/TutorialPopUpCtrl.h"

// The first guide: what the game is.
class Tutorial_intro : public TutorialPopUpCtrl {
  public:
    eng::Ref<eng::UILabel> uiText;
    void initText() override;
    void PushButton_intro();
};
