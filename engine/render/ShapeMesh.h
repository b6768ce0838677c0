#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Geometry.h"

namespace eng {

struct SpriteDef;

// Outlines of the manifest's shapes in local space, fine enough for their size on the screen.
class ShapeMesh {
  public:
    using Loop = std::vector<Vector2>;
    // Convex polygons end to end in one buffer, so that a frame's drawing reuses the same memory.
    struct Polys {
        std::vector<Vector2> points;
        std::vector<uint32_t> ends;  // polygon i: points [ends[i - 1], ends[i])
        size_t size() const { return ends.size(); }
        std::span<const Vector2> operator[](size_t i) const {
            size_t from = i == 0 ? 0 : ends[i - 1];
            return {points.data() + from, ends[i] - from};
        }
        void clear() {
            points.clear();
            ends.clear();
        }
        void Close() { ends.push_back(static_cast<uint32_t>(points.size())); }
    };

    // The closed outline of a rounded rectangle, circle or polygon stretched over `box`.
    static Loop Outline(const SpriteDef& def, const Rect& box, float pixelsPerUnit);
    static void Outline(const SpriteDef& def, const Rect& box, float pixelsPerUnit, Loop& out);
    // The outline moved inwards by `width` (mitred, so corners stay sharp or round as they were).
    static Loop Inset(const Loop& loop, float width);
    static void Inset(const Loop& loop, float width, Loop& out);
    // The pieces below replace what `out` held.
    // A ring as convex quads.
    static void Ring(const SpriteDef& def, const Rect& box, float pixelsPerUnit, Polys& out);
    // Convex pieces that cover a loop: the loop itself when convex, else a fan from its centre.
    static void Cover(const Loop& loop, bool convex, Polys& out);
    // The band between a loop and its inset, as convex quads.
    static void Band(const Loop& outer, const Loop& inner, Polys& out);
};

}  // namespace eng
