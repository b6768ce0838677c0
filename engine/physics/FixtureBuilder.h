#pragma once
#include <box2d/box2d.h>

#include <vector>

#include "engine/physics/ShapeBuilder.h"

namespace eng {

// Turns a collider's shapes into Box2D fixtures on one body: points are mapped from the collider's local
// units into the body's metres, polygons that Box2D cannot take whole (concave, more than eight corners)
// are split into triangles, and shapes too small for Box2D are left out.
class FixtureBuilder final : public ShapeBuilder {
  public:
    // Local units -> body metres: p' = (a x + c y + tx, b x + d y + ty).
    struct Map {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
        b2Vec2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    };

    FixtureBuilder(b2Body* body, const b2FixtureDef& proto, Map map, std::vector<b2Fixture*>& out);

    void AddCircle(Vector2 center, float radius) override;
    void AddPolygon(std::span<const Vector2> points) override;

  private:
    void AddConvex(const b2Vec2* points, int count);

    b2Body* body_;
    b2FixtureDef proto_;
    Map map_;
    float radiusScale_;
    std::vector<b2Fixture*>& out_;
};

}  // namespace eng
