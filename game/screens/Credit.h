#pragma once
#include "engine/core/Component.h"

// The credits screen: its one button goes back to the main screen.
class Credit : public eng::Component {
  public:
    void GoMainScene();
};
