#pragma once
#include "screens/TutorialPopUpCtrl.h"

// The last guide: the tutorial is done and pays its jellybeans; its button leads to the main screen.
class TutorialJellyBean : public TutorialPopUpCtrl {
  public:
    static constexpr int kJellyBeans = 200;
    eng::Ref<eng::UILabel> uiText;
    void initText() override;
    void PushButton_TutorialEnd();
};
