#pragma once
#include <span>

#include "engine/core/Math.h"

namespace eng {

// Receives a collider's shapes in the collider object's local units (offset included, scale not);
// the physics world maps them onto the body.
class ShapeBuilder {
  public:
    virtual ~ShapeBuilder() = default;
    virtual void AddCircle(Vector2 center, float radius) = 0;
    // Any simple polygon; concave ones and ones of many corners are split.
    virtual void AddPolygon(std::span<const Vector2> points) = 0;
};

}  // namespace eng
