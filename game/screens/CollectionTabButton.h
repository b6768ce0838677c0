#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/ui/UIToggle.h"

// One tab of the collection: switched on, it makes its deck the working active deck and rebuilds the list.
class CollectionTabButton : public eng::Component {
  public:
    eng::Ref<eng::UIToggle> uitoggle;
    int32_t CharNum = 1;

    // Bound to its toggle's change; acts only when the toggle turns on.
    void SelectTab();
};
