/*
 * A pop-up whose base calls initText on enabling and supplies the delayed hand-on.
 */
#pragma once
#include "screens/TutorialPopUpCtrl.h"

// How a game ends.
class Tutorial_GameOver : public TutorialPopUpCtrl {
  public:
    eng::Ref<eng::UILabel> uiText;
    void initText() override;
    void PushButton_GameOver();
};
