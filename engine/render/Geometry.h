#pragma once
#include <algorithm>

#include "engine/core/Math.h"

namespace eng {

class Transform;

// An axis-aligned rectangle: (x, y) is its lower left corner in a y-up space.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    // A rectangle of size w x h around `centre`.
    static constexpr Rect Centered(Vector2 centre, float w, float h) {
        return {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
    }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax();
    }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    static Rect Intersect(const Rect& a, const Rect& b) {
        float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
        float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
        return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    }
    constexpr bool operator==(const Rect&) const = default;
};

// A 2D affine map: p' = (a x + c y + tx, b x + d y + ty).
struct Matrix2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    constexpr Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr Matrix2D operator*(const Matrix2D& o) const {  // this after o
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    static constexpr Matrix2D Translate(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static constexpr Matrix2D Scale(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    // The local-to-world map of a transform (rotation, scale and position; z dropped).
    static Matrix2D Of(const Transform& t);
    // Length in the target space of a unit length in this space (the geometric mean of the axes).
    float ScaleFactor() const { return std::sqrt(std::fabs(a * d - b * c)); }
};

}  // namespace eng
