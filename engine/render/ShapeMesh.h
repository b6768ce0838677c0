#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Geometry.h"

namespace eng {

struct SpriteDef;

// Outlines of the manifest's shapes in local space, fine enough for their size on the screen.
class ShapeMesh {
  public:
    using Loop = std::vector<Vector2>;
    // The closed outline of a rounded rectangle, circle or polygon stretched over `box`.
    static Loop Outline(const SpriteDef& def, const Rect& box, float pixelsPerUnit);
    // The outline moved inwards by `width` (mitred, so corners stay sharp or round as they were).
    static Loop Inset(const Loop& loop, float width);
    // A ring as convex quads.
    static std::vector<Loop> Ring(const SpriteDef& def, const Rect& box, float pixelsPerUnit);
    // Convex pieces that cover a loop: the loop itself when convex, else a fan from its centre.
    static std::vector<Loop> Cover(const Loop& loop, bool convex);
    // The band between a loop and its inset, as convex quads.
    static std::vector<Loop> Band(const Loop& outer, const Loop& inner);
};

}  // namespace eng
