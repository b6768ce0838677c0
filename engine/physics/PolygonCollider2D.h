#pragma once
#include <vector>

#include "engine/physics/Collider2D.h"

namespace eng {

// A simple polygon (convex or not) through `points`, moved by `offset`. Fewer than three points: no shape.
class PolygonCollider2D : public Collider2D {
  public:
    const std::vector<Vector2>& points() const { return points_; }
    void set_points(std::vector<Vector2> p);

  protected:
    void BuildShapes(ShapeBuilder& builder) const override;

  private:
    std::vector<Vector2> points_;
};

}  // namespace eng
