#pragma once
#include "engine/physics/Collider2D.h"

namespace eng {

// A circle of `radius` around `offset`; a non-uniform scale takes the larger axis.
class CircleCollider2D : public Collider2D {
  public:
    float radius() const { return radius_; }
    void set_radius(float r);

  protected:
    void BuildShapes(ShapeBuilder& builder) const override;

  private:
    float radius_ = 0.5f;
};

}  // namespace eng
