/*
 * Turns a list of corner points into the collider's polygon shape.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/physics/ShapeBuilder.h"

namespace eng {

void PolygonCollider2D::set_points(std::vector<Vector2> p) {
    points_ = std::move(p);
    ShapeChanged();
}

void PolygonCollider2D::BuildShapes(ShapeBuilder& builder) const {
    if (points_.size() < 3) return;
    // A copy, so the offset never accumulates in points_.
    std::vector<Vector2> moved(points_);
    for (Vector2& v : moved)
        v += offset();
    builder.AddPolygon(moved);
}

}  // namespace eng
