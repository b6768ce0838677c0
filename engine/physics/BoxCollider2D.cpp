/*
 * Turns size and offset into four local corners for the shape builder; a new size reaches the
 * fixtures through ShapeChanged, not at once.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/physics/ShapeBuilder.h"

namespace eng {

void BoxCollider2D::set_size(Vector2 s) {
    size_ = s;
    ShapeChanged();
}

void BoxCollider2D::BuildShapes(ShapeBuilder& builder) const {
    Vector2 h = size_ * 0.5f, o = offset();
    const Vector2 corners[4] = {
        {o.x - h.x, o.y - h.y}, {o.x + h.x, o.y - h.y}, {o.x + h.x, o.y + h.y}, {o.x - h.x, o.y + h.y}};
    builder.AddPolygon(corners);
}

}  // namespace eng
