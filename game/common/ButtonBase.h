#pragma once
#include "engine/core/Component.h"

// Press sound of a plain control.
class ButtonBase : public eng::Component {
  public:
    void OnPress(bool pressed) override;
};
