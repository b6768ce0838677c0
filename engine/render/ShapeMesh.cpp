/*
 * Turns sprite definitions into outlines and into polygons to fill. Outline makes a loop of
 * points, Inset moves it inward point for point, and Band fills the strip between two such loops,
 * while Cover fills a whole loop and Ring builds its own quads. Coordinates stay in the units of
 * the rectangle; pxPerUnit merely decides how finely curves are cut and whether a corner is worth
 * rounding. The output containers are overwritten, so a caller can reuse them.
 */
#include "engine/render/ShapeMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ArtManifest.h"

namespace eng {

namespace {
// Points closer than this are one point of an outline.
constexpr float kSameRoom = 1e-3f;

// About one segment per two pixels of radius: 100 px gives 50, while 10 px gives 5 and is raised
// to `lo`.
int Segments(float radiusPx, int lo, int hi) {
    return std::clamp(static_cast<int>(radiusPx / 2.f), lo, hi);
}

// Shoelace formula; positive when the loop runs counter-clockwise with y up. Inset needs just the
// sign.
float SignedArea(const ShapeMesh::Loop& l) {
    float a = 0;
    for (size_t i = 0; i < l.size(); ++i) {
        const Vector2 &p = l[i], &q = l[(i + 1) % l.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return a * 0.5f;
}
}  // namespace

ShapeMesh::Loop ShapeMesh::Outline(const SpriteDef& def, const Rect& r, float pxPerUnit) {
    Loop out;
    Outline(def, r, pxPerUnit, out);
    return out;
}

void ShapeMesh::Outline(const SpriteDef& def, const Rect& r, float pxPerUnit, Loop& out) {
    out.clear();
    Vector2 c = r.center();
    float rx = r.width * 0.5f, ry = r.height * 0.5f;
    switch (def.shape) {
        case SpriteDef::Shape::Circle: {
            int n = Segments(std::max(rx, ry) * pxPerUnit, 20, 72);
            for (int i = 0; i < n; ++i) {
                float a = 2 * Mathf::PI * i / n;
                out.push_back(c + Vector2{std::cos(a) * rx, std::sin(a) * ry});
            }
            break;
        }
        // Points are fractions of the rectangle measured from its centre, so (-0.5, -0.5) lands on
        // the corner (r.x, r.y).
        case SpriteDef::Shape::Polygon:
            for (Vector2 q : def.points)
                out.push_back({c.x + q.x * r.width, c.y + q.y * r.height});
            break;
        default: {
            Vector2 ratio{def.size.x != 0 ? r.width / def.size.x : 1.f,
                          def.size.y != 0 ? r.height / def.size.y : 1.f};
            // The radius follows the smaller stretch, so corners stay round when the sides scale
            // unevenly. A 100 x 100 sprite with radius 10 drawn at 300 x 200 has ratios 3 and 2,
            // which gives 20. Half the shorter side is the limit, where two corners meet.
            float rad = std::clamp(def.radius * std::min(std::fabs(ratio.x), std::fabs(ratio.y)), 0.f,
                                   std::min(rx, ry));
            // Rounding of less than half a pixel would not show, so four plain corners do.
            if (rad * pxPerUnit < 0.5f) {
                out.assign({{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}});
                break;
            }
            int n = Segments(rad * pxPerUnit, 2, 12);
            // The order matches the start angles below, -90 degrees plus 90 per corner, so the
            // arcs join into one counter-clockwise loop.
            Vector2 centres[4] = {{r.xMax() - rad, r.y + rad},
                                  {r.xMax() - rad, r.yMax() - rad},
                                  {r.x + rad, r.yMax() - rad},
                                  {r.x + rad, r.y + rad}};
            for (int k = 0; k < 4; ++k) {
                float a0 = -Mathf::PI / 2 + k * Mathf::PI / 2;
                // Both ends of the arc are included; the straight sides are the edges from one
                // arc's end to the next one's start.
                for (int i = 0; i <= n; ++i) {
                    float a = a0 + (Mathf::PI / 2) * i / n;
                    Vector2 q = centres[k] + Vector2{std::cos(a), std::sin(a)} * rad;
                    // Where two corners meet (a pill's round end) their ends coincide but for rounding;
                    // the sliver of an edge between them would send its inset far off the shape.
                    if (!out.empty() && (q - out.back()).magnitude() < kSameRoom) continue;
                    out.push_back(q);
                }
            }
            // The check above compares neighbours as they are added, so the seam between last and
            // first point needs its own.
            if (out.size() > 1 && (out.front() - out.back()).magnitude() < kSameRoom) out.pop_back();
            break;
        }
    }
}

ShapeMesh::Loop ShapeMesh::Inset(const Loop& loop, float w) {
    Loop out;
    Inset(loop, w, out);
    return out;
}

// `out` must not be `loop` itself, because each point is computed from neighbours that would
// already have been moved. A negative `w` moves the outline outward.
void ShapeMesh::Inset(const Loop& loop, float w, Loop& out) {
    size_t n = loop.size();
    out.resize(n);
    float orient = SignedArea(loop) >= 0 ? 1.f : -1.f;  // counter-clockwise: inward is to the left
    for (size_t i = 0; i < n; ++i) {
        Vector2 prev = loop[(i + n - 1) % n], p = loop[i], next = loop[(i + 1) % n];
        Vector2 e0 = (p - prev).normalized(), e1 = (next - p).normalized();
        Vector2 n0{-e0.y * orient, e0.x * orient}, n1{-e1.y * orient, e1.x * orient};
        // A repeated point leaves an edge without direction, so it borrows the normal of the other
        // edge.
        if (e0 == Vector2{}) n0 = n1;
        if (e1 == Vector2{}) n1 = n0;
        // Scaling n0 + n1 by w / k puts the point at distance w from both edges. At a right angle
        // the dot product is 0 and k is 1, so the shift is w along each normal, about 1.41 w in
        // all. At sharp spikes k nears 0 and the shift would grow without bound, so from k = 0.25
        // down it is held to 2 w.
        float k = 1 + Vector2::Dot(n0, n1);
        Vector2 miter = k > 0.25f ? (n0 + n1) * (w / k) : (n0 + n1).normalized() * (w * 2);
        out[i] = p + miter;
    }
}

void ShapeMesh::Ring(const SpriteDef& def, const Rect& r, float pxPerUnit, Polys& out) {
    out.clear();
    Vector2 c = r.center();
    float rx = r.width * 0.5f, ry = r.height * 0.5f;
    Vector2 ratio{def.size.x != 0 ? r.width / def.size.x : 1.f,
                  def.size.y != 0 ? r.height / def.size.y : 1.f};
    // Limited to the shorter half side, so the inner radii do not go negative; at the limit the
    // hole closes.
    float t = std::min(def.thickness * std::min(std::fabs(ratio.x), std::fabs(ratio.y)), std::min(rx, ry));
    int n = Segments(std::max(rx, ry) * pxPerUnit, 16, 72);
    for (int i = 0; i < n; ++i) {
        float a0 = 2 * Mathf::PI * i / n, a1 = 2 * Mathf::PI * (i + 1) / n;
        // One quad per segment: along the outer edge from a0 to a1, then back along the inner
        // edge.
        out.points.insert(out.points.end(), {c + Vector2{std::cos(a0) * rx, std::sin(a0) * ry},
                                             c + Vector2{std::cos(a1) * rx, std::sin(a1) * ry},
                                             c + Vector2{std::cos(a1) * (rx - t), std::sin(a1) * (ry - t)},
                                             c + Vector2{std::cos(a0) * (rx - t), std::sin(a0) * (ry - t)}});
        out.Close();
    }
}

// A convex loop becomes a single polygon, any other a triangle per edge. Fewer than three points
// leave `out` empty.
void ShapeMesh::Cover(const Loop& loop, bool convex, Polys& out) {
    out.clear();
    if (loop.size() < 3) return;
    if (convex) {
        out.points.assign(loop.begin(), loop.end());
        out.Close();
        return;
    }
    // The mean of the corner points, not of the area, so it leans towards the side where points
    // are crowded.
    Vector2 mid{};
    for (Vector2 p : loop)
        mid += p;
    mid = mid / static_cast<float>(loop.size());
    // A fan from the centroid: right for convex and star-shaped outlines.
    for (size_t i = 0; i < loop.size(); ++i) {
        out.points.insert(out.points.end(), {mid, loop[i], loop[(i + 1) % loop.size()]});
        out.Close();
    }
}

// Points are paired by index, so both loops need the same start and direction, as Inset gives
// them. Four corners make 8 triangles, and surplus points of the longer loop are ignored.
void ShapeMesh::Band(const Loop& outer, const Loop& inner, Polys& out) {
    out.clear();
    size_t n = std::min(outer.size(), inner.size());
    for (size_t i = 0; i < n; ++i) {
        size_t j = (i + 1) % n;
        // Two triangles: a mitred quad may fold at sharp corners, triangles never mislead the clipper.
        out.points.insert(out.points.end(), {outer[i], outer[j], inner[j]});
        out.Close();
        out.points.insert(out.points.end(), {outer[i], inner[j], inner[i]});
        out.Close();
    }
}

}  // namespace eng
