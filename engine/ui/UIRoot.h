#pragma once
#include "engine/core/Component.h"

namespace eng {

// The top of an interface hierarchy, laid out for the portrait design size.
class UIRoot : public Component {
  public:
    int manualWidth = 720;
    int manualHeight = 1280;
    int activeHeight() const { return manualHeight; }
};

}  // namespace eng
