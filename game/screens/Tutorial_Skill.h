#pragma once
#include "screens/TutorialPopUpCtrl.h"

// A ready skill and how to use it.
class Tutorial_Skill : public TutorialPopUpCtrl {
  public:
    eng::Ref<eng::UILabel> uiText_1;
    eng::Ref<eng::UILabel> uiText_2;
    void initText() override;
    void PushButton_Skill();
};
