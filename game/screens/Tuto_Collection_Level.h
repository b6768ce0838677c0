#pragma once
#include "engine/ui/UILabel.h"
#include "screens/Tuto_Collection_Base.h"

// The collection tutorial's levels panel; it frees the collection.
class Tuto_Collection_Level : public Tuto_Collection_Base {
  public:
    eng::Ref<eng::UILabel> uiDesText_1, uiDesText_2;
    eng::Ref<eng::GameObject> objTouch;

    void initText() override;
    void ClosePopUp() override;
};
