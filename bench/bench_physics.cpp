// One physics step of a volley in flight: 120 balls among 56 static blocks inside the four walls, once
// through the engine's wrapper and once on Box2D directly, in the same run; prints both and the ratio.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "BenchRatio.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/test/Harness.h"

namespace {

constexpr float kStep = 0.02f;
constexpr int kBalls = 120;
// At 0.02 seconds a step this is one second of flight, enough for the balls to spread out among
// the blocks before timing starts.
constexpr int kWarmUpSteps = 50;
constexpr float kBallRadius = 12;
constexpr float kSpeed = 1000;
constexpr int kBallLayer = 8;

struct Box {
    float x, y, w, h;
};

// The same layout for both worlds: walls around 700 x 1000, 8 rows of 7 blocks, balls low on the board.
struct Layout {
    std::vector<Box> statics;
    struct Ball {
        float x, y, vx, vy;
    };
    std::vector<Ball> balls;

    // The generator has a fixed seed, so both benchmarks start from the same positions and
    // directions.
    Layout() {
        const float t = 50, w = 700, h = 1000;
        // Walls are placed by their centres: -350 - 25 = -375 puts the inner face at -350. Each is
        // longer than its side by twice the thickness, which closes the corners.
        statics.push_back({-w / 2 - t / 2, 0, t, h + 2 * t});
        statics.push_back({w / 2 + t / 2, 0, t, h + 2 * t});
        statics.push_back({0, h / 2 + t / 2, w + 2 * t, t});
        statics.push_back({0, -h / 2 - t / 2, w + 2 * t, t});
        for (int row = 0; row < 8; ++row)
            for (int cell = 0; cell < 7; ++cell)
                statics.push_back({-299.5f + 100.f * cell, 419.5f - 100.f * row, 60, 60});
        std::mt19937 rng(7);
        // Angles in radians, kept off 0 and pi so that each ball starts upwards and none runs flat
        // along the floor.
        std::uniform_real_distribution<float> angle(0.2f, 2.94f);
        for (int i = 0; i < kBalls; ++i) {
            float a = angle(rng);
            // Ten rows of twelve, from y -470 to -344, below the lowest blocks, whose undersides
            // are at -310.5. Rows are 14 apart while a ball is 24 across, so neighbours overlap at
            // the start; both worlds therefore switch off contacts between balls.
            balls.push_back({-300.f + 50.f * (i % 12), -470.f + 14.f * (i / 12), kSpeed * std::cos(a),
                             kSpeed * std::sin(a)});
        }
    }
};

void WrapperStep(benchmark::State& state) {
    eng::test::Harness h;
    eng::PhysicsWorld& world = eng::PhysicsWorld::Install(h.engine());
    auto mat = std::make_shared<eng::PhysicsMaterial2D>("ball", 1.f, 0.f);
    Layout layout;
    for (const Box& b : layout.statics) {
        eng::GameObject* g = eng::GameObject::Create("Block");
        g->transform()->set_position({b.x, b.y, 0});
        auto* box = g->AddComponent<eng::BoxCollider2D>();
        box->set_size({b.w, b.h});
        box->set_sharedMaterial(mat);
    }
    eng::Physics2D::IgnoreLayerCollision(kBallLayer, kBallLayer);
    eng::GameObject* all = eng::GameObject::Create("AllBall");
    for (const auto& b : layout.balls) {
        eng::GameObject* g = eng::GameObject::Create("Ball", all);
        g->set_layer(kBallLayer);
        g->transform()->set_position({b.x, b.y, 0});
        auto* rb = g->AddComponent<eng::Rigidbody2D>();
        rb->set_gravityScale(0);
        rb->set_angularDrag(0);
        rb->set_collisionDetectionMode(eng::CollisionDetectionMode2D::Continuous);
        rb->set_velocity({b.vx, b.vy});
        auto* circle = g->AddComponent<eng::CircleCollider2D>();
        circle->set_radius(kBallRadius);
        circle->set_sharedMaterial(mat);
    }
    for (int i = 0; i < kWarmUpSteps; ++i)
        world.Step(kStep);
    for (auto _ : state)
        world.Step(kStep);
    state.counters["bodies"] = world.box2d().GetBodyCount();
}

// Repeats by hand the set-up of WrapperStep. A change to material, layers, mass or step there has
// to be made here too, or the ratio compares different work.
void RawBox2DStep(benchmark::State& state) {
    b2World world(b2Vec2(0, 0));
    const float m = 0.01f;  // metres per unit, as in the wrapper
    Layout layout;
    b2FixtureDef fd;
    fd.friction = 0;
    fd.restitution = 1;
    fd.restitutionThreshold = 1 * m;
    fd.density = 0;
    for (const Box& b : layout.statics) {
        b2BodyDef bd;
        bd.position.Set(b.x * m, b.y * m);
        b2Body* body = world.CreateBody(&bd);
        b2PolygonShape s;
        // SetAsBox takes half the width and height. The shape can be a local, since CreateFixture
        // makes its own copy.
        s.SetAsBox(b.w / 2 * m, b.h / 2 * m);
        fd.shape = &s;
        body->CreateFixture(&fd);
    }
    fd.filter.categoryBits = 0x2;
    // Balls carry bit 0x2 and their mask leaves that bit out, so they meet the blocks and walls,
    // which keep the default category 0x1, but not each other.
    fd.filter.maskBits = static_cast<uint16>(~0x2);
    for (const auto& b : layout.balls) {
        b2BodyDef bd;
        bd.type = b2_dynamicBody;
        bd.bullet = true;
        bd.angularDamping = 0;
        bd.gravityScale = 0;
        bd.position.Set(b.x * m, b.y * m);
        bd.linearVelocity.Set(b.vx * m, b.vy * m);
        b2Body* body = world.CreateBody(&bd);
        b2CircleShape s;
        s.m_radius = kBallRadius * m;
        fd.shape = &s;
        body->CreateFixture(&fd);
        b2MassData md;
        s.ComputeMass(&md, 1);
        // Scales the inertia to a mass of 1 while the old mass is still there to divide by, so it
        // must come before the next line. For a disc of radius 0.12 the result is 0.5 x 0.0144 =
        // 0.0072.
        md.I *= 1 / md.mass;
        md.mass = 1;
        body->SetMassData(&md);
    }
    for (int i = 0; i < kWarmUpSteps; ++i)
        world.Step(kStep, 8, 3);
    for (auto _ : state)
        world.Step(kStep, 8, 3);
    state.counters["bodies"] = world.GetBodyCount();
}

BENCHMARK(WrapperStep)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(RawBox2DStep)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
    // The names must match the benchmark functions, as the reporter files its times under them.
    // The result is empty when a filter leaves one out. The goal is only printed: a higher ratio
    // doesn't change the exit code.
    auto r = bench::RunWithRatio(argc, argv, "WrapperStep", "RawBox2DStep", bench::Clock::Real);
    if (r)
        std::printf(
            "physics step, 120 balls and 56 blocks: wrapper %.1f us, raw Box2D %.1f us, ratio %.3f (goal "
            "<= 1.2)\n",
            r->numerator, r->denominator, r->value());
    return 0;
}
