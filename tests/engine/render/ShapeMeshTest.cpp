#include <gtest/gtest.h>

#include "engine/render/ArtManifest.h"
#include "engine/render/ShapeMesh.h"

using namespace eng;

namespace {

struct Pill {
    const char* name;
    float w, h, radius;
};

class ShapeMeshInset : public ::testing::TestWithParam<Pill> {};

// A rounded rectangle whose corners meet (a pill, or a circle drawn as one) keeps its inset inside its
// outline: no point of the border's inner edge may poke out past the sprite.
TEST_P(ShapeMeshInset, StaysInsideTheOutline) {
    const Pill& p = GetParam();
    SpriteDef def;
    def.shape = SpriteDef::Shape::RoundedRect;
    def.size = {p.w, p.h};
    def.radius = p.radius;
    const Rect box = Rect::Centered({0, 0}, p.w, p.h);
    for (float pxPerUnit : {0.5f, 1.f, 2.f}) {
        const ShapeMesh::Loop outline = ShapeMesh::Outline(def, box, pxPerUnit);
        const ShapeMesh::Loop inner = ShapeMesh::Inset(outline, 5);
        ASSERT_EQ(inner.size(), outline.size());
        for (Vector2 q : inner) {
            EXPECT_GE(q.x, box.x) << p.name << " at " << pxPerUnit;
            EXPECT_LE(q.x, box.xMax()) << p.name << " at " << pxPerUnit;
            EXPECT_GE(q.y, box.y) << p.name << " at " << pxPerUnit;
            EXPECT_LE(q.y, box.yMax()) << p.name << " at " << pxPerUnit;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Render, ShapeMeshInset,
                         ::testing::Values(Pill{"header", 420, 86, 43}, Pill{"ribbon", 420, 84, 42},
                                           Pill{"round_box", 44, 44, 22}, Pill{"tall", 60, 200, 30},
                                           Pill{"card", 300, 120, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
