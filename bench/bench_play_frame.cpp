// The whole frame of the game scene (logic, physics, interface; null renderer) with 120 balls in flight, on a
// full board of plain blocks and on a board of the special kinds (sliding blocks, gears, slot, lock, arrows,
// black hole), each against the raw Box2D step of the same bodies, in the same run; prints both and the
// ratio.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BenchRatio.h"
#include "blocks/BlockBaseCtrl.h"
#include "blocks/BlockMgr.h"
#include "blocks/ParentBlockCtrl.h"
#include "blocks/PoolMgr.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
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
constexpr size_t kBalls = 120;
// Frames recorded of the special board's moving colliders, replayed by its raw world.
constexpr int kTrackFrames = 240;

// One collider of the scene as the raw world rebuilds it: its shape in its own frame, and where it stands.
struct Shape {
    enum class Kind { Box, Circle, Polygon } kind = Kind::Box;
    eng::Vector2 offset, size;
    float radius = 0;
    std::vector<eng::Vector2> points;
    bool sensor = false;
    float restitution = 1;
    // Its place, one entry per recorded frame for a collider that moves (a sliding block, a gear), else one.
    struct Pose {
        float x, y, angle;
    };
    std::vector<Pose> track;
};
struct BallState {
    float x, y, vx, vy;
};
// What a raw world is built from: the scene's own bodies once the volley is in flight.
struct Snapshot {
    std::vector<Shape> shapes;
    std::vector<BallState> balls;
};
Snapshot g_plain;
Snapshot g_special;

GameMgr* Game() {
    return eng::GameObject::Find("GameMgr")->GetComponent<GameMgr>();
}

bool IsBall(const eng::Collider2D& c) {
    return c.gameObject()->CompareTag("BALL");
}

// The plain board: seven rows of bare numbered boxes.
void PlainBoard(eng::test::Harness& h) {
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
}

// The special board, of the game's own blocks: two sliding moving blocks, a slot machine and two gears, a
// lock chain and arrows, a black hole and arrows, over two free lines.
void SpecialBoard(eng::test::Harness& h) {
    using BT = PoolMgr::BlockType;
    BlockMgr* board = Game()->BlockMgr();
    board->RestartBlockMgr();
    h.Step();
    auto row = [&](int line) {
        ParentBlockCtrl* r = board->PopParent();
        r->ParentNum = line;
        r->transform()->set_position({-1000, 419.5f - 100.f * static_cast<float>(8 - line), 0});
        BlockMgr::ClearBoolArray(board->bCheckBlock);
        return r;
    };
    auto free = [&] {
        for (int c = 0; c < 7; ++c)
            if (!board->bCheckBlock[static_cast<size_t>(c)]) {
                board->bCheckBlock[static_cast<size_t>(c)] = true;
                return c;
            }
        return -1;
    };
    board->SetLongBlock(BT::eMove4Block, row(7)->transform());
    board->SetLongBlock(BT::eMove5Block, row(6)->transform());
    ParentBlockCtrl* five = row(5);
    board->SetLongBlock(BT::eSlot3Block, five->transform());
    for (int i = 0; i < 2; ++i)
        board->SetActiveBlock(BT::eRotation, free(), five->transform());
    ParentBlockCtrl* four = row(4);
    board->SetLongBlock(BT::eLock3Block, four->transform());
    for (BT arrow : {BT::eArrow_45, BT::eArrow_135})
        board->SetActiveBlock(arrow, free(), four->transform());
    ParentBlockCtrl* three = row(3);
    board->SetActiveBlock(BT::eBlackHole, 3, three->transform());
    board->bCheckBlock[3] = true;
    for (BT arrow : {BT::eArrow_90, BT::eArrow_270, BT::eArrow_0})
        board->SetActiveBlock(arrow, free(), three->transform());
    // Nothing breaks while the benchmark runs.
    for (auto& r : board->BlockParent)
        for (BlockBaseCtrl* b : r->gameObject()->GetComponentsInChildren<BlockBaseCtrl>())
            if (b->gameObject() != r->gameObject() && b->BlockType() != BT::eBlackHole)
                b->set_BlockHp(1 << 30);
}

// A game of 120 balls fired into the board; the bottom wall only bounces, so the volley stays in flight
// for as long as the benchmark runs.
void BuildVolley(eng::test::Harness& h, void (*buildBoard)(eng::test::Harness&)) {
    UserData::set_StartStage("Sugar");
    h.LoadScene("Play");
    UIMgr* ui = Game()->UIMgr();
    h.RunUntil([&] { return ui->objTouchControl->activeSelf(); }, 2000);
    BallMgr* balls = Game()->BallMgr();
    while (balls->ListBall().size() < kBalls)
        balls->MakeBall(Game()->ObjFirstDownBall()->transform()->position());
    Game()->AllBallCount = kBalls;
    buildBoard(h);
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

// A ball the black hole swallowed comes back into play, so that the frame keeps its 120 balls.
void ReviveBalls(int& serial) {
    for (auto& b : Game()->BallMgr()->ListBall()) {
        if (b->activeSelf()) continue;
        b->SetActive(true);
        float x = -280.f + static_cast<float>((serial++ * 37) % 560);
        b->transform()->set_position({x, -330, 0});
        auto* rb = b->GetComponent<eng::Rigidbody2D>();
        rb->set_isKinematic(false);
        rb->set_velocity({x > 0 ? -500.f : 500.f, 1500.f});
    }
}

std::vector<eng::Collider2D*> Colliders() {
    std::vector<eng::Collider2D*> out;
    for (auto* c : eng::FindObjectsOfType<eng::Collider2D>())
        if (c->enabled() && !IsBall(*c)) out.push_back(c);
    return out;
}

Shape::Pose PoseOf(const eng::Collider2D& c) {
    eng::Vector3 p = c.transform()->position();
    return {p.x, p.y, c.transform()->rotationZ()};
}

// The shapes, and the balls as they fly; with `track`, the colliders' poses over that many frames after.
void TakeSnapshot(eng::test::Harness& h, Snapshot& snap, int track) {
    snap = {};
    std::vector<eng::Ref<eng::Collider2D>> refs;
    for (eng::Collider2D* c : Colliders()) {
        Shape s;
        s.offset = c->offset();
        s.sensor = c->isTrigger();
        if (auto* box = dynamic_cast<eng::BoxCollider2D*>(c)) {
            s.kind = Shape::Kind::Box;
            s.size = box->size();
        } else if (auto* circle = dynamic_cast<eng::CircleCollider2D*>(c)) {
            s.kind = Shape::Kind::Circle;
            s.radius = circle->radius();
        } else if (auto* poly = dynamic_cast<eng::PolygonCollider2D*>(c)) {
            s.kind = Shape::Kind::Polygon;
            s.points = poly->points();
        } else {
            continue;
        }
        s.track.push_back(PoseOf(*c));
        snap.shapes.push_back(std::move(s));
        refs.emplace_back(c);
    }
    for (auto& b : Game()->BallMgr()->ListBall()) {
        eng::Vector3 p = b->transform()->position();
        eng::Vector2 v = b->GetComponent<eng::Rigidbody2D>()->velocity();
        snap.balls.push_back({p.x, p.y, v.x, v.y});
    }
    if (track <= 0) return;
    std::vector<std::vector<Shape::Pose>> poses(refs.size());
    int serial = 0;
    for (int f = 0; f < track; ++f) {
        h.engine().Frame(kStep);
        ReviveBalls(serial);
        for (size_t i = 0; i < refs.size(); ++i)
            if (refs[i]) poses[i].push_back(PoseOf(*refs[i]));
    }
    for (size_t i = 0; i < refs.size(); ++i) {
        Shape& s = snap.shapes[i];
        if (poses[i].size() != static_cast<size_t>(track)) continue;
        bool moves = false;
        for (const Shape::Pose& p : poses[i])
            moves = moves || p.x != s.track[0].x || p.y != s.track[0].y || p.angle != s.track[0].angle;
        if (moves) s.track = poses[i];
    }
}

int Flying() {
    int n = 0;
    for (auto& b : Game()->BallMgr()->ListBall())
        if (b->activeSelf() && !b->GetComponent<eng::Rigidbody2D>()->isKinematic()) ++n;
    return n;
}

void PlayFrame(benchmark::State& state) {
    GameHarness h;
    BuildVolley(h, PlainBoard);
    TakeSnapshot(h, g_plain, 0);
    int flying = Flying();
    for (auto _ : state)
        h.engine().Frame(kStep);
    state.counters["balls_in_flight"] = flying;
    state.counters["blocks"] = kRows * 7;
}

void PlayFrameSpecial(benchmark::State& state) {
    GameHarness h;
    BuildVolley(h, SpecialBoard);
    TakeSnapshot(h, g_special, kTrackFrames);
    int serial = 0, frames = 0;
    double flying = 0;
    for (auto _ : state) {
        h.engine().Frame(kStep);
        // Swallowed balls come back every few frames, outside the timing.
        if (++frames % 8 == 0) {
            state.PauseTiming();
            flying += Flying();
            ReviveBalls(serial);
            state.ResumeTiming();
        }
    }
    state.counters["balls_in_flight"] = frames >= 8 ? flying / (frames / 8) : Flying();
    state.counters["colliders"] = static_cast<double>(g_special.shapes.size());
}

// The same bodies on Box2D alone: the colliders as static bodies (sensors for triggers), moved along their
// recorded poses each step as the engine moves them, and the balls as bullets that do not meet each other.
void RawStep(benchmark::State& state, const Snapshot& snap) {
    if (snap.balls.empty()) {
        state.SkipWithError("run the scene's benchmark first: it makes the bodies");
        return;
    }
    const float m = 1.f / eng::PhysicsWorld::kUnitsPerMetre;
    b2World world(b2Vec2(0, 0));
    b2FixtureDef fd;
    fd.friction = 0;
    fd.restitution = 1;
    fd.restitutionThreshold = eng::PhysicsWorld::kRestitutionThreshold * m;
    std::vector<std::pair<b2Body*, const Shape*>> moving;
    for (const Shape& s : snap.shapes) {
        b2BodyDef bd;
        bd.position.Set(s.track[0].x * m, s.track[0].y * m);
        bd.angle = s.track[0].angle * 3.14159265f / 180.f;
        b2Body* body = world.CreateBody(&bd);
        fd.isSensor = s.sensor;
        b2PolygonShape poly;
        b2CircleShape circle;
        if (s.kind == Shape::Kind::Box) {
            poly.SetAsBox(s.size.x / 2 * m, s.size.y / 2 * m, b2Vec2(s.offset.x * m, s.offset.y * m), 0);
            fd.shape = &poly;
        } else if (s.kind == Shape::Kind::Circle) {
            circle.m_p.Set(s.offset.x * m, s.offset.y * m);
            circle.m_radius = s.radius * m;
            fd.shape = &circle;
        } else {
            // Box2D takes at most eight vertices a polygon: a longer outline is its fan of triangles.
            std::vector<b2Vec2> v;
            for (eng::Vector2 p : s.points)
                v.emplace_back((p.x + s.offset.x) * m, (p.y + s.offset.y) * m);
            if (v.size() <= b2_maxPolygonVertices) {
                poly.Set(v.data(), static_cast<int32>(v.size()));
                fd.shape = &poly;
            } else {
                for (size_t i = 1; i + 1 < v.size(); ++i) {
                    b2Vec2 tri[3] = {v[0], v[i], v[i + 1]};
                    b2PolygonShape t;
                    t.Set(tri, 3);
                    fd.shape = &t;
                    body->CreateFixture(&fd);
                }
                fd.shape = nullptr;
            }
        }
        if (fd.shape) body->CreateFixture(&fd);
        if (s.track.size() > 1) moving.emplace_back(body, &s);
    }
    fd.isSensor = false;
    fd.filter.categoryBits = 0x2;
    fd.filter.maskBits = static_cast<uint16>(~0x2);
    for (const BallState& b : snap.balls) {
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
    size_t step = 0;
    for (auto _ : state) {
        for (auto& [body, shape] : moving) {
            const Shape::Pose& p = shape->track[step % shape->track.size()];
            body->SetTransform(b2Vec2(p.x * m, p.y * m), p.angle * 3.14159265f / 180.f);
        }
        ++step;
        world.Step(kStep, eng::PhysicsWorld::kVelocityIterations, eng::PhysicsWorld::kPositionIterations);
    }
    state.counters["bodies"] = world.GetBodyCount();
    state.counters["moving"] = static_cast<double>(moving.size());
}

void RawBox2DStep(benchmark::State& state) {
    RawStep(state, g_plain);
}

void RawBox2DStepSpecial(benchmark::State& state) {
    RawStep(state, g_special);
}

BENCHMARK(PlayFrame)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(RawBox2DStep)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(PlayFrameSpecial)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(RawBox2DStepSpecial)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace

// CPU time: the machine is shared.
int main(int argc, char** argv) {
    auto r = bench::RunWithRatios(
        argc, argv, {{"PlayFrame", "RawBox2DStep"}, {"PlayFrameSpecial", "RawBox2DStepSpecial"}},
        bench::Clock::Cpu);
    const char* const kBoards[] = {"a full board of 49 plain blocks", "the special board"};
    for (size_t i = 0; i < r.size(); ++i)
        if (r[i])
            std::printf(
                "game frame, 120 balls in flight, %s (CPU time): frame %.1f us, raw Box2D step %.1f us, "
                "ratio "
                "%.3f (goal <= 1.5, frame < 1000 us)\n",
                kBoards[i], r[i]->numerator, r[i]->denominator, r[i]->value());
    return 0;
}
