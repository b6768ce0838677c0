#pragma once
#include "screens/TutorialPopUpCtrl.h"

// What a turn skip does.
class Tutorial_Skip : public TutorialPopUpCtrl {
  public:
    eng::Ref<eng::UILabel> uiText;
    void initText() override;
    void PushButton_Skip();
};
