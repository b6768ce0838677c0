/*
 * Hands the builder one circle in local units; a new radius goes through ShapeChanged.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/physics/ShapeBuilder.h"

namespace eng {

void CircleCollider2D::set_radius(float r) {
    radius_ = r;
    ShapeChanged();
}

void CircleCollider2D::BuildShapes(ShapeBuilder& builder) const {
    builder.AddCircle(offset(), radius_);
}

}  // namespace eng
