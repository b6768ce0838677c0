/*
 * Stores a rectangle as its four edges, with helpers that return new values and leave the original
 * unchanged.
 */
#pragma once
#include <algorithm>

#include "engine/core/Math.h"

namespace eng {

// An axis-aligned rectangle (local or world units).
struct UIRect {
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    static UIRect FromCenter(Vector2 c, Vector2 size) {
        return {c.x - size.x * 0.5f, c.y - size.y * 0.5f, c.x + size.x * 0.5f, c.y + size.y * 0.5f};
    }
    float width() const { return xMax - xMin; }
    float height() const { return yMax - yMin; }
    Vector2 center() const { return {(xMin + xMax) * 0.5f, (yMin + yMax) * 0.5f}; }
    Vector2 size() const { return {width(), height()}; }
    // All four edges count as inside, so neighbouring rectangles both contain a point on their
    // shared edge.
    bool Contains(Vector2 p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
    bool empty() const { return xMax <= xMin || yMax <= yMin; }
    // Rectangles that do not meet give crossed edges: x spans 0..10 and 20..30 yield xMin 20 and
    // xMax 10, which empty() reports as true.
    UIRect Intersect(const UIRect& o) const {
        return {std::max(xMin, o.xMin), std::max(yMin, o.yMin), std::min(xMax, o.xMax),
                std::min(yMax, o.yMax)};
    }
    UIRect Encapsulate(Vector2 p) const {
        return {std::min(xMin, p.x), std::min(yMin, p.y), std::max(xMax, p.x), std::max(yMax, p.y)};
    }
    constexpr bool operator==(const UIRect&) const = default;
};

}  // namespace eng
