#pragma once
#include "engine/core/Component.h"

// What the saved state asks of the start-up screen's component on "LoginScript": let the player go on once
// the state is ready. The start-up screen derives from it.
class LoginTouchTarget : public eng::Component {
  public:
    virtual void TouchActive() = 0;

    // Calls TouchActive on "LoginScript" when the active scene is "Login".
    static void CallTouchActive();
};
