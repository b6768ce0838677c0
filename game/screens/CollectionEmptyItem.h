#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIToggle.h"

// The touch area of an empty slot: a first or second tap of an edit, with an arrow while it is a target.
class CollectionEmptyItem : public eng::Component {
  public:
    int32_t nPos = 0;
    eng::Ref<eng::UIToggle> uitoggle;
    eng::Ref<eng::GameObject> objArrow;

    // Bound to its toggle's change.
    void TouchToggle();
};
