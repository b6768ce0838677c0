// The whole frame of the game scene (logic, physics, interface; null renderer) with 120 balls in flight and
// a full board, against the raw Box2D step of the same bodies, in the same run; prints both and the ratio.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BenchRatio.h"
#include "blocks/BlockBaseCtrl.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "play/BallMgr.h"
#include "play/GameMgr.h"
#include "play/UIMgr.h"
#include "play/WallCtrl.h"
#include "save/UserData.h"
#include "tests/game/GameHarness.h"

namespace {

constexpr float kStep = 0.02f;  // one physics step per frame, so the two measure the same steps
constexpr int kRows = 7;

struct StaticBox {
    float x, y, w, h;
};
struct BallState {
    float x, y, vx, vy;
};
// What the raw world is built from: the scene's own bodies once the volley is in flight.
struct Snapshot {
    std::vector<StaticBox> boxes;
    std::vector<BallState> balls;
};
Snapshot g_snapshot;

GameMgr* Game() {
    return eng::GameObject::Find("GameMgr")->GetComponent<GameMgr>();
}

// A game of 120 balls fired into a board full of blocks; the bottom wall only bounces, so the volley stays
// in flight for as long as the benchmark runs.
void BuildVolley(eng::test::Harness& h) {
    UserData::set_StartStage("Sugar");
    UserData::set_StartStageTurn("119");
    h.LoadScene("Play");
    UIMgr* ui = Game()->UIMgr();
    h.RunUntil([&] { return ui->objTouchControl->activeSelf(); }, 2000);
    BallMgr* balls = Game()->BallMgr();
    balls->MakeBall(Game()->ObjFirstDownBall()->transform()->position());
    auto mat = std::make_shared<eng::PhysicsMaterial2D>("Block", 1.f, 0.f);
    eng::GameObject* board = h.Find("AllBlock");
    for (int r = 0; r < kRows; ++r) {
        eng::GameObject* row = eng::GameObject::Create("Row", board);
        row->transform()->set_position({0, 419.5f - 100.f * r, 0});
        for (int c = 0; c < 7; ++c) {
            eng::GameObject* b = eng::GameObject::Create("Block", row);
            b->transform()->set_localPosition({-299.5f + 100.f * c, 0, 0});
            b->AddComponent<BlockBaseCtrl>()->set_BlockNum(c);
            auto* box = b->AddComponent<eng::BoxCollider2D>();
            box->set_size({90, 90});
            box->set_sharedMaterial(mat);
            b->AddComponent<eng::SpriteRenderer>("block")->set_size({90, 90});
        }
    }
    eng::Destroy(h.Find("BottomWall")->GetComponent<WallCtrl>());
    eng::Vector3 from = Game()->ObjFirstDownBall()->transform()->position();
    eng::Vector3 aim = eng::Camera::main()->WorldToScreenPoint({from.x + 60, from.y + 300, 0});
    h.Touch(eng::test::Harness::Phase::Began, {aim.x, aim.y});
    h.Step();
    h.Touch(eng::test::Harness::Phase::Ended, {aim.x, aim.y});
    auto flying = [&] {
        int n = 0;
        for (auto& b : balls->ListBall())
            if (!b->GetComponent<eng::Rigidbody2D>()->isKinematic()) ++n;
        return n;
    };
    h.RunUntil([&] { return flying() == static_cast<int>(balls->ListBall().size()); }, 3000);
    h.Step(30);
}

void TakeSnapshot() {
    g_snapshot = {};
    for (auto* box : eng::FindObjectsOfType<eng::BoxCollider2D>()) {
        eng::Vector3 p = box->transform()->position();
        g_snapshot.boxes.push_back(
            {p.x + box->offset().x, p.y + box->offset().y, box->size().x, box->size().y});
    }
    for (auto& b : Game()->BallMgr()->ListBall()) {
        eng::Vector3 p = b->transform()->position();
        eng::Vector2 v = b->GetComponent<eng::Rigidbody2D>()->velocity();
        g_snapshot.balls.push_back({p.x, p.y, v.x, v.y});
    }
}

void PlayFrame(benchmark::State& state) {
    GameHarness h;
    BuildVolley(h);
    TakeSnapshot();
    int flying = 0;
    for (auto& b : Game()->BallMgr()->ListBall())
        if (!b->GetComponent<eng::Rigidbody2D>()->isKinematic()) ++flying;
    for (auto _ : state)
        h.engine().Frame(kStep);
    state.counters["balls_in_flight"] = flying;
    state.counters["blocks"] = kRows * 7;
}

void RawBox2DStep(benchmark::State& state) {
    if (g_snapshot.balls.empty()) {
        state.SkipWithError("run PlayFrame first: it makes the bodies");
        return;
    }
    const float m = 1.f / eng::PhysicsWorld::kUnitsPerMetre;
    b2World world(b2Vec2(0, 0));
    b2FixtureDef fd;
    fd.friction = 0;
    fd.restitution = 1;
    fd.restitutionThreshold = eng::PhysicsWorld::kRestitutionThreshold * m;
    for (const StaticBox& b : g_snapshot.boxes) {
        b2BodyDef bd;
        bd.position.Set(b.x * m, b.y * m);
        b2PolygonShape s;
        s.SetAsBox(b.w / 2 * m, b.h / 2 * m);
        fd.shape = &s;
        world.CreateBody(&bd)->CreateFixture(&fd);
    }
    fd.filter.categoryBits = 0x2;
    fd.filter.maskBits = static_cast<uint16>(~0x2);
    for (const BallState& b : g_snapshot.balls) {
        b2BodyDef bd;
        bd.type = b2_dynamicBody;
        bd.bullet = true;
        bd.allowSleep = false;
        bd.angularDamping = 0;
        bd.gravityScale = 0;
        bd.position.Set(b.x * m, b.y * m);
        bd.linearVelocity.Set(b.vx * m, b.vy * m);
        b2Body* body = world.CreateBody(&bd);
        b2CircleShape s;
        s.m_radius = 12 * m;
        fd.shape = &s;
        body->CreateFixture(&fd);
        b2MassData md;
        s.ComputeMass(&md, 1);
        md.I *= 1 / md.mass;
        md.mass = 1;
        body->SetMassData(&md);
    }
    for (auto _ : state)
        world.Step(kStep, eng::PhysicsWorld::kVelocityIterations, eng::PhysicsWorld::kPositionIterations);
    state.counters["bodies"] = world.GetBodyCount();
}

BENCHMARK(PlayFrame)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(RawBox2DStep)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace

// CPU time: the machine is shared.
int main(int argc, char** argv) {
    auto r = bench::RunWithRatio(argc, argv, "PlayFrame", "RawBox2DStep", bench::Clock::Cpu);
    if (r)
        std::printf(
            "game frame, 120 balls in flight and %d blocks (CPU time): frame %.1f us, raw Box2D step %.1f "
            "us, ratio %.3f (goal <= 1.5, frame < 1000 us)\n",
            kRows * 7, r->numerator, r->denominator, r->value());
    return 0;
}
