#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/ui/UIToggle.h"

class MainChar;

// One deck tab of the main screen: switching it on makes its deck the active one.
class MainCharTab : public eng::Component {
  public:
    eng::Ref<eng::UIToggle> uitoggle;
    int32_t CharNum = 1;
    eng::Ref<MainChar> mainChar;

    void SelectTab();
};
