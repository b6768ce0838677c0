#pragma once
#include "engine/core/Component.h"

// Press sound of a cancel control.
class ButtonCancel : public eng::Component {
  public:
    void OnPress(bool pressed) override;
};
