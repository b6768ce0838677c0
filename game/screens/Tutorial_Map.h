#pragma once
#include "screens/TutorialPopUpCtrl.h"

// The board's map: the pipes.
class Tutorial_Map : public TutorialPopUpCtrl {
  public:
    eng::Ref<eng::UILabel> uiText_1;
    eng::Ref<eng::UILabel> uiText_2;
    void initText() override;
    void PushButton_Map();
};
