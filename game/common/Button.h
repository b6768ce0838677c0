#pragma once
#include "engine/core/Component.h"

// Hover animation of a control: "onButton" while hovered, "onIdle" after.
class Button : public eng::Component {
  public:
    void OnHover(bool hovered) override;
};
