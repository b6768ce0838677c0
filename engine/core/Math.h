/*
 * Provides vector and colour value types, and float helpers that work on plain numbers. Vector2
 * and Vector3 convert into each other implicitly, so a mixed expression can lose z without a cast
 * showing it. The rounding helpers pass through SaturatingCast, which keeps large floats and NaN
 * from reaching an undefined conversion. Interpolation differs by place: Mathf::Lerp clamps t,
 * while the Lerp of Vector3 and Color does not.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

namespace eng {

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Compares components exactly, with no tolerance for rounding.
    constexpr bool operator==(const Vector2&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y); }
    // Avoids the square root when only comparing lengths; the limit must be squared too. (3, 4)
    // gives 25, to be compared with r * r.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    Vector2 normalized() const {
        float m = magnitude();
        // A vector too short to have a reliable direction gives zero, so callers get a length of
        // about 1 or exactly 0.
        return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
    }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 down() { return {0, -1}; }
    static constexpr Vector2 left() { return {-1, 0}; }
    static constexpr Vector2 right() { return {1, 0}; }
};
// The member operator needs the vector on the left; this one allows 2 * v.
constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Implicit on purpose of use: a Vector2 fits wherever a Vector3 is expected, at z = 0.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    // Drops z, so (1, 2, 3) passed as a Vector2 arrives as (1, 2) and does not get its z back when
    // converted again.
    constexpr operator Vector2() const { return {x, y}; }
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr bool operator==(const Vector3&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    Vector3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
    }
    // Counts z, unlike Vector2::Distance, which would accept the same arguments and ignore it.
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    // t is not clamped: from x = 0 to x = 10, t = 1.5 gives 15.
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
};
constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

// Defaults to opaque white, and three channels alone give an opaque colour. Values are not limited
// to 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    // Alpha is blended like the other channels, and t is not clamped.
    static Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    // Not pure (1, 1, 0), so an exact comparison with that colour fails.
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    // "#RRGGBB" or "#RRGGBBAA"; anything else gives white.
    static Color FromHex(const char* hex);
};

namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.f;
inline constexpr float Rad2Deg = 180.f / PI;
inline float Clamp(float v, float lo, float hi) {
    // std::clamp requires lo <= hi; the caller must keep to that.
    return std::clamp(v, lo, hi);
}
inline int Clamp(int v, int lo, int hi) {
    return std::clamp(v, lo, hi);
}
inline float Clamp01(float v) {
    return std::clamp(v, 0.f, 1.f);
}
inline float Lerp(float a, float b, float t) {
    // With t clamped, Lerp(0, 10, 1.5) gives 10, never a value past b.
    return a + (b - a) * Clamp01(t);
}
inline float Abs(float v) {
    return std::fabs(v);
}
// Takes y first and returns radians from -PI to PI; Atan2(1, 0) is PI / 2.
inline float Atan2(float y, float x) {
    return std::atan2(y, x);
}
inline float Sin(float v) {
    return std::sin(v);
}
inline float Cos(float v) {
    return std::cos(v);
}
inline float Sqrt(float v) {
    return std::sqrt(v);
}
// Toward zero like a plain cast, but a value past the type's range gives its nearest end and NaN gives 0,
// where the plain cast is undefined.
template <std::integral Int, std::floating_point F>
Int SaturatingCast(F v) {
    // NaN fails both limit comparisons below, so it has to be caught before the cast.
    if (std::isnan(v)) return 0;
    // Every whole float or double and every 64-bit limit is exact in a 64-bit mantissa.
    static_assert(std::numeric_limits<long double>::digits >= 64);
    // The limits are compared in long double because float can't hold 2147483647: it would round
    // to 2147483648.
    const long double t = std::trunc(static_cast<long double>(v));
    // For int, 3e9 stops here and gives 2147483647.
    if (t >= static_cast<long double>(std::numeric_limits<Int>::max()))
        return std::numeric_limits<Int>::max();
    if (t <= static_cast<long double>(std::numeric_limits<Int>::min()))
        return std::numeric_limits<Int>::min();
    // Here t lies strictly between the two limits, so the cast is defined.
    return static_cast<Int>(t);
}
inline int RoundToInt(float v) {
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return SaturatingCast<int>(std::nearbyint(v));
}  // half to even
inline int FloorToInt(float v) {
    // Goes down for negatives too: -1.2 gives -2, where a plain cast gives -1.
    return SaturatingCast<int>(std::floor(v));
}
inline int CeilToInt(float v) {
    return SaturatingCast<int>(std::ceil(v));
}
inline float Approximately(float a, float b) {
    // The bool becomes 1 or 0. The tolerance doesn't grow with the inputs: above 128, neighbouring
    // floats are over 1e-5 apart, so only equal values can pass.
    return std::fabs(a - b) < 1e-5f;
}
}  // namespace Mathf

}  // namespace eng
