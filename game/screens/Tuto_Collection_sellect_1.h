#pragma once
#include "engine/ui/UILabel.h"
#include "screens/Tuto_Collection_Base.h"

// The collection tutorial's deck panel; it hands on to the information panel.
class Tuto_Collection_sellect_1 : public Tuto_Collection_Base {
  public:
    eng::Ref<eng::UILabel> uiDesText;
    eng::Ref<eng::GameObject> objTutoCollection_2;

    void initText() override;
    void ClosePopUp() override;
};
