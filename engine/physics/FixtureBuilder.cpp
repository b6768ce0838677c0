/*
 * Maps shapes into body metres and creates their fixtures, appending each to the caller's list.
 * Polygons lose near-duplicate corners and are turned counter-clockwise; convex ones with few
 * enough corners pass whole, others are cut into triangles by ear clipping. Each piece goes
 * through AddConvex, which drops degenerate ones.
 */
#include "engine/physics/FixtureBuilder.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// Box2D welds corners closer than half a slop and falls back to a 1 m box for what is left degenerate.
constexpr float kWeld = 0.5f * b2_linearSlop;
constexpr float kMinArea = b2_linearSlop * b2_linearSlop;

// Twice the signed area of the triangle o, a, b: positive when it runs counter-clockwise.
float Cross(b2Vec2 o, b2Vec2 a, b2Vec2 b) {
    return b2Cross(a - o, b - o);
}

float SignedArea(const std::vector<b2Vec2>& p) {
    float s = 0;
    for (size_t i = 0, n = p.size(); i < n; ++i)
        s += b2Cross(p[i], p[(i + 1) % n]);
    return 0.5f * s;
}

bool InTriangle(b2Vec2 p, b2Vec2 a, b2Vec2 b, b2Vec2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}
}  // namespace

FixtureBuilder::FixtureBuilder(b2Body* body, const b2FixtureDef& proto, Map map, std::vector<b2Fixture*>& out)
    : body_(body), proto_(proto), map_(map), out_(out) {
    // Lengths of the mapped x and y axes: with (2, 0) and (0, 3) a radius grows by 3.
    radiusScale_ = std::max(std::hypot(map.a, map.b), std::hypot(map.c, map.d));
}

void FixtureBuilder::AddCircle(Vector2 center, float radius) {
    float r = radius * radiusScale_;
    // The negated test also leaves out a NaN radius.
    if (!(r > kWeld)) return;
    b2CircleShape s;
    s.m_p = map_.Apply(center);
    s.m_radius = r;
    b2FixtureDef def = proto_;
    def.shape = &s;
    out_.push_back(body_->CreateFixture(&def));
}

void FixtureBuilder::AddPolygon(std::span<const Vector2> points) {
    std::vector<b2Vec2> p;
    p.reserve(points.size());
    for (Vector2 v : points) {
        b2Vec2 q = map_.Apply(v);
        // Compared with the last corner kept, so a run of tiny steps is thinned out, not lost
        // whole.
        if (!p.empty() && b2DistanceSquared(q, p.back()) < kWeld * kWeld) continue;
        p.push_back(q);
    }
    // The outline is closed, so its last corner must keep clear of the first too.
    while (p.size() > 1 && b2DistanceSquared(p.front(), p.back()) < kWeld * kWeld)
        p.pop_back();
    if (p.size() < 3) return;
    float area = SignedArea(p);
    if (std::fabs(area) < kMinArea) return;
    // The turn tests below count a left turn as positive, which needs counter-clockwise order.
    if (area < 0) std::reverse(p.begin(), p.end());

    const size_t n = p.size();
    bool convex = true;
    for (size_t i = 0; i < n && convex; ++i)
        convex = Cross(p[i], p[(i + 1) % n], p[(i + 2) % n]) >= 0;
    if (convex && n <= static_cast<size_t>(b2_maxPolygonVertices)) {
        AddConvex(p.data(), static_cast<int>(n));
        return;
    }

    // Ear clipping; collinear corners are dropped on the way.
    std::vector<size_t> idx(n);
    for (size_t i = 0; i < n; ++i)
        idx[i] = i;
    while (idx.size() > 3) {
        const size_t m = idx.size();
        bool clipped = false;
        for (size_t i = 0; i < m && !clipped; ++i) {
            b2Vec2 a = p[idx[(i + m - 1) % m]], b = p[idx[i]], c = p[idx[(i + 1) % m]];
            float turn = Cross(a, b, c);
            if (std::fabs(turn) < kMinArea * 1e-3f) {
                idx.erase(idx.begin() + static_cast<long>(i));
                clipped = true;
                break;
            }
            // A right turn is a reflex corner, which cannot be the tip of an ear.
            if (turn < 0) continue;
            bool empty = true;
            for (size_t j = 0; j < m && empty; ++j) {
                if (j == i || j == (i + 1) % m || j == (i + m - 1) % m) continue;
                // A corner on the triangle's edge counts as inside and also blocks the ear.
                empty = !InTriangle(p[idx[j]], a, b, c);
            }
            if (!empty) continue;
            b2Vec2 tri[3] = {a, b, c};
            AddConvex(tri, 3);
            idx.erase(idx.begin() + static_cast<long>(i));
            clipped = true;
        }
        if (!clipped) return;  // not a simple polygon: what was split stays
    }
    if (idx.size() == 3) {
        b2Vec2 tri[3] = {p[idx[0]], p[idx[1]], p[idx[2]]};
        AddConvex(tri, 3);
    }
}

void FixtureBuilder::AddConvex(const b2Vec2* points, int count) {
    std::vector<b2Vec2> v(points, points + count);
    if (std::fabs(SignedArea(v)) < kMinArea) return;
    b2PolygonShape s;
    s.Set(points, count);
    // Box2D answers a hull it finds degenerate with a 1 m box: check the area came through.
    b2MassData md;
    // At density 1 the mass equals the area, so an area of 0.01 allows a mass just above 0.015.
    s.ComputeMass(&md, 1.f);
    float want = std::fabs(SignedArea(v));
    if (md.mass > want * 1.5f + kMinArea) return;
    b2FixtureDef def = proto_;
    def.shape = &s;
    out_.push_back(body_->CreateFixture(&def));
}

}  // namespace eng
