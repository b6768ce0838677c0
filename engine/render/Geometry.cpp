/*
 * Builds a transform's 2D map from where it sends the origin and the two unit axes.
 */
#include "engine/render/Geometry.h"

#include "engine/core/Transform.h"

namespace eng {

Matrix2D Matrix2D::Of(const Transform& t) {
    Vector3 o = t.TransformPoint({0, 0, 0});
    Vector3 x = t.TransformPoint({1, 0, 0});
    Vector3 y = t.TransformPoint({0, 1, 0});
    return {x.x - o.x, x.y - o.y, y.x - o.x, y.y - o.y, o.x, o.y};
}

}  // namespace eng
