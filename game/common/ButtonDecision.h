#pragma once
#include "engine/core/Component.h"

// Press sound of a confirming control.
class ButtonDecision : public eng::Component {
  public:
    void OnPress(bool pressed) override;
};
