#pragma once
#include "screens/TutorialPopUpCtrl.h"

// How to aim and fire.
class Tutorial_Touch : public TutorialPopUpCtrl {
  public:
    eng::Ref<eng::UILabel> uiText;
    void initText() override;
    void PushButton_Touch();
};
