#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

// The demo scene's ball: flies at a constant speed and bounces off the sides of a box.
class DemoBall : public Component {
  public:
    Vector2 velocity{420, 310};
    Vector2 boxMin{-340, -620};
    Vector2 boxMax{340, -380};
    float radius = 12;

    void Update() override;
};

}  // namespace eng
