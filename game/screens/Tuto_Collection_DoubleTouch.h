#pragma once
#include "engine/ui/UILabel.h"
#include "screens/Tuto_Collection_Base.h"

// The collection tutorial's information panel; it hands on to the levels panel.
class Tuto_Collection_DoubleTouch : public Tuto_Collection_Base {
  public:
    eng::Ref<eng::UILabel> uiDesText;
    eng::Ref<eng::GameObject> objTutoCollection_3;

    void initText() override;
    void ClosePopUp() override;
};
