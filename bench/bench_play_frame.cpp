// The whole frame of the game scene (logic, physics, interface; null renderer) with 120 balls in flight, on a
// full board of plain blocks and on a board of the special kinds (sliding blocks, gears, slot, lock, arrows,
// black hole), each against the raw Box2D step of the same bodies (copied from the game's own world), in the
// same run; prints both and the ratio.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "BenchRatio.h"
#include "blocks/BlackHoleBaseCtrl.h"
#include "blocks/BlockBaseCtrl.h"
#include "blocks/BlockMgr.h"
#include "blocks/ParentBlockCtrl.h"
#include "blocks/PoolMgr.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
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
constexpr size_t kBalls = 120;
// Frames recorded of the special board's moving colliders, replayed by its raw world.
constexpr int kTrackFrames = 240;

// One body of the game's Box2D world, copied whole: its definition, mass and fixtures, and for a body
// that the game moves (a sliding block, a gear) where it stood in each recorded frame.
struct FixtureCopy {
    b2Shape::Type type = b2Shape::e_circle;
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2EdgeShape edge;
    b2FixtureDef def;  // all but the shape
};
struct BodyCopy {
    b2BodyDef def;
    b2MassData mass{};
    std::vector<FixtureCopy> fixtures;
    std::vector<b2Transform> track;
};
// What a raw world is built from: the scene's own bodies once the volley is in flight, and which layers
// meet (the game filters contacts by layer, Box2D alone by this copy).
struct Snapshot {
    std::vector<BodyCopy> bodies;
    std::array<uint32_t, 32> collides{};
    b2Vec2 gravity{0, 0};
    int skippedShapes = 0;
};
// The plain board's bodies, once; the special board's, taken through the timed run, as the game's own
// rules (arrows, the black hole, the speed-up pass) change the volley as it goes.
std::vector<Snapshot> g_plain;
std::vector<Snapshot> g_special;

GameMgr* Game() {
    return eng::GameObject::Find("GameMgr")->GetComponent<GameMgr>();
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
    // A row is filled on the entry line, as the game fills it, and goes down to its own line once built.
    std::vector<std::pair<ParentBlockCtrl*, int>> rows;
    auto row = [&](int line) {
        ParentBlockCtrl* r = board->PopParent();
        r->ParentNum = line;
        rows.emplace_back(r, line);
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
    board->SetActiveBlock(BT::eBlackHole, 6, three->transform());
    board->bCheckBlock[6] = true;
    for (BT arrow : {BT::eArrow_90, BT::eArrow_270, BT::eArrow_0})
        board->SetActiveBlock(arrow, free(), three->transform());
    for (auto [r, line] : rows) {
        eng::Vector3 p = r->transform()->position();
        r->transform()->set_position({p.x, p.y - 100.f * static_cast<float>(8 - line), p.z});
    }
    // Nothing breaks while the benchmark runs.
    for (auto& r : board->BlockParent)
        for (BlockBaseCtrl* b : r->gameObject()->GetComponentsInChildren<BlockBaseCtrl>())
            if (b->gameObject() != r->gameObject()) b->set_BlockHp(1 << 30);
}

// A ball the black hole swallowed comes back into play, so that the frame keeps its 120 balls and the
// volley never counts as over.
void ReviveBalls(int& serial) {
    for (auto& b : Game()->BallMgr()->ListBall()) {
        if (b->activeSelf()) continue;
        if (BlackHoleBaseCtrl::nDisableBallCount > 0) --BlackHoleBaseCtrl::nDisableBallCount;
        b->SetActive(true);
        float x = -280.f + static_cast<float>((serial++ * 37) % 560);
        b->transform()->set_position({x, -330, 0});
        auto* rb = b->GetComponent<eng::Rigidbody2D>();
        rb->set_isKinematic(false);
        rb->set_velocity({x > 0 ? -500.f : 500.f, 1500.f});
    }
}

// Balls fired and in play: neither waiting at the launch point nor swallowed.
int Flying() {
    int n = 0;
    for (auto& b : Game()->BallMgr()->ListBall())
        if (b->activeSelf() && !b->GetComponent<eng::Rigidbody2D>()->isKinematic()) ++n;
    return n;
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
    // Balls the black hole swallows while the volley leaves count as gone, and come back once it has left.
    h.RunUntil(
        [&] {
            return Flying() + BlackHoleBaseCtrl::nDisableBallCount ==
                   static_cast<int>(balls->ListBall().size());
        },
        3000);
    int serial = 0;
    ReviveBalls(serial);
    h.Step(30);
    ReviveBalls(serial);
}

b2World& GameWorld() {
    return eng::PhysicsWorld::Current()->box2d();
}

// The engine keeps the collider of a fixture in its user data; a body that the game moves is found again
// by it each frame, as the engine may rebuild a body.
const void* KeyOf(b2Body& b) {
    b2Fixture* f = b.GetFixtureList();
    return f ? reinterpret_cast<const void*>(f->GetUserData().pointer) : nullptr;
}

// The bodies as they are now; with `track`, the placed bodies' transforms over that many frames after.
void TakeSnapshot(eng::test::Harness& h, Snapshot& snap, int track) {
    snap = {};
    for (int i = 0; i < 32; ++i)
        for (int j = 0; j < 32; ++j)
            if (!eng::Physics2D::GetIgnoreLayerCollision(i, j))
                snap.collides[static_cast<size_t>(i)] |= 1u << j;
    snap.gravity = GameWorld().GetGravity();
    std::vector<const void*> keys;
    for (b2Body* b = GameWorld().GetBodyList(); b; b = b->GetNext()) {
        BodyCopy c;
        c.def.type = b->GetType();
        c.def.position = b->GetPosition();
        c.def.angle = b->GetAngle();
        c.def.linearVelocity = b->GetLinearVelocity();
        c.def.angularVelocity = b->GetAngularVelocity();
        c.def.linearDamping = b->GetLinearDamping();
        c.def.angularDamping = b->GetAngularDamping();
        c.def.allowSleep = b->IsSleepingAllowed();
        c.def.awake = b->IsAwake();
        c.def.fixedRotation = b->IsFixedRotation();
        c.def.bullet = b->IsBullet();
        c.def.enabled = b->IsEnabled();
        c.def.gravityScale = b->GetGravityScale();
        b->GetMassData(&c.mass);
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            FixtureCopy fc;
            fc.type = f->GetType();
            if (fc.type == b2Shape::e_circle)
                fc.circle = *static_cast<b2CircleShape*>(f->GetShape());
            else if (fc.type == b2Shape::e_polygon)
                fc.polygon = *static_cast<b2PolygonShape*>(f->GetShape());
            else if (fc.type == b2Shape::e_edge)
                fc.edge = *static_cast<b2EdgeShape*>(f->GetShape());
            else {
                ++snap.skippedShapes;
                continue;
            }
            fc.def.friction = f->GetFriction();
            fc.def.restitution = f->GetRestitution();
            fc.def.restitutionThreshold = f->GetRestitutionThreshold();
            fc.def.density = f->GetDensity();
            fc.def.isSensor = f->IsSensor();
            fc.def.filter = f->GetFilterData();
            c.fixtures.push_back(fc);
        }
        c.track.push_back(b->GetTransform());
        keys.push_back(c.def.type == b2_dynamicBody ? nullptr : KeyOf(*b));
        snap.bodies.push_back(std::move(c));
    }
    if (track <= 0) return;
    std::vector<std::vector<b2Transform>> poses(keys.size());
    std::unordered_map<const void*, b2Transform> now;
    int serial = 0;
    for (int f = 0; f < track; ++f) {
        h.engine().Frame(kStep);
        ReviveBalls(serial);
        now.clear();
        for (b2Body* b = GameWorld().GetBodyList(); b; b = b->GetNext())
            if (b->GetType() != b2_dynamicBody) now[KeyOf(*b)] = b->GetTransform();
        for (size_t i = 0; i < keys.size(); ++i)
            if (auto it = keys[i] ? now.find(keys[i]) : now.end(); it != now.end())
                poses[i].push_back(it->second);
    }
    for (size_t i = 0; i < keys.size(); ++i) {
        BodyCopy& c = snap.bodies[i];
        if (poses[i].size() != static_cast<size_t>(track)) continue;
        bool moves = false;
        for (const b2Transform& t : poses[i])
            moves = moves || t.p != c.track[0].p || t.q.s != c.track[0].q.s || t.q.c != c.track[0].q.c;
        if (moves) c.track = poses[i];
    }
}

void PlayFrame(benchmark::State& state) {
    GameHarness h;
    BuildVolley(h, PlainBoard);
    g_plain.assign(1, {});
    TakeSnapshot(h, g_plain[0], 0);
    int flying = Flying();
    for (auto _ : state)
        h.engine().Frame(kStep);
    state.counters["balls_in_flight"] = flying;
    state.counters["blocks"] = kRows * 7;
}

// Every this many timed frames the bodies are taken again, up to kSnapshots in all.
constexpr int kSnapshotEvery = 512;
constexpr size_t kSnapshots = 8;

void PlayFrameSpecial(benchmark::State& state) {
    GameHarness h;
    BuildVolley(h, SpecialBoard);
    if (Flying() < static_cast<int>(kBalls)) {
        state.SkipWithError("the volley is not all in the air: the board swallows or stops it");
        return;
    }
    g_special.assign(1, {});
    TakeSnapshot(h, g_special[0], kTrackFrames);
    int serial = 0, frames = 0;
    double flying = 0;
    for (auto _ : state) {
        h.engine().Frame(kStep);
        // Swallowed balls come back every few frames, outside the timing.
        if (++frames % 8 == 0) {
            state.PauseTiming();
            flying += Flying();
            ReviveBalls(serial);
            if (frames % kSnapshotEvery == 0 && g_special.size() < kSnapshots)
                TakeSnapshot(h, g_special.emplace_back(), kTrackFrames);
            state.ResumeTiming();
        }
    }
    state.counters["balls_in_flight"] = frames >= 8 ? flying / (frames / 8) : Flying();
    state.counters["bodies"] = static_cast<double>(g_special[0].bodies.size());
    state.counters["snapshots"] = static_cast<double>(g_special.size());
}

// The game's layer filter, for the raw world: the layer rides in the group index, as the engine puts it.
class LayerFilter : public b2ContactFilter {
  public:
    explicit LayerFilter(const std::array<uint32_t, 32>& collides) : collides_(collides) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        int la = a->GetFilterData().groupIndex, lb = b->GetFilterData().groupIndex;
        return (collides_[static_cast<size_t>(la)] >> lb) & 1u;
    }

  private:
    std::array<uint32_t, 32> collides_;
};

// One snapshot's bodies on Box2D alone, copied from the game's world.
class RawWorld {
  public:
    explicit RawWorld(const Snapshot& snap) : world_(snap.gravity), filter_(snap.collides) {
        world_.SetContactFilter(&filter_);
        for (const BodyCopy& c : snap.bodies) {
            b2Body* body = world_.CreateBody(&c.def);
            for (const FixtureCopy& fc : c.fixtures) {
                b2FixtureDef fd = fc.def;
                fd.shape = fc.type == b2Shape::e_circle    ? static_cast<const b2Shape*>(&fc.circle)
                           : fc.type == b2Shape::e_polygon ? static_cast<const b2Shape*>(&fc.polygon)
                                                           : static_cast<const b2Shape*>(&fc.edge);
                body->CreateFixture(&fd);
            }
            if (c.def.type == b2_dynamicBody) {
                body->SetMassData(&c.mass);
                dynamic_.emplace_back(body, &c);
            }
            if (c.track.size() > 1) moving_.emplace_back(body, &c);
        }
    }
    // The balls back to where and how they flew when the recording began.
    void Rewind() {
        for (auto& [body, c] : dynamic_) {
            body->SetTransform(c->def.position, c->def.angle);
            body->SetLinearVelocity(c->def.linearVelocity);
            body->SetAngularVelocity(c->def.angularVelocity);
        }
    }
    // The placed bodies moved as the engine moved them in recorded frame `frame`, then one step.
    void Step(size_t frame) {
        for (auto& [body, c] : moving_) {
            const b2Transform& t = c->track[frame % c->track.size()];
            body->SetTransform(t.p, t.q.GetAngle());
        }
        world_.Step(kStep, eng::PhysicsWorld::kVelocityIterations, eng::PhysicsWorld::kPositionIterations);
    }
    int bodies() const { return world_.GetBodyCount(); }
    size_t moving() const { return moving_.size(); }

  private:
    b2World world_;
    LayerFilter filter_;
    std::vector<std::pair<b2Body*, const BodyCopy*>> moving_, dynamic_;
};

// The same bodies on Box2D alone, the placed ones moved along their recorded transforms each step as the
// engine moves them. Each snapshot plays its recorded frames in turn, from the balls as they flew when
// its recording began: Box2D alone has nothing that keeps balls moving (the speed-up pass, arrows, the
// recall), so a longer free run would measure balls slowed against the moving bodies instead.
void RawStep(benchmark::State& state, const std::vector<Snapshot>& snaps) {
    if (snaps.empty() || snaps[0].bodies.empty()) {
        state.SkipWithError("run the scene's benchmark first: it makes the bodies");
        return;
    }
    std::vector<std::unique_ptr<RawWorld>> worlds;
    for (const Snapshot& snap : snaps) {
        if (snap.skippedShapes > 0) {
            state.SkipWithError("the game's world holds a shape kind the copy does not know");
            return;
        }
        worlds.push_back(std::make_unique<RawWorld>(snap));
    }
    const bool replays = worlds[0]->moving() > 0;
    const size_t period = static_cast<size_t>(kTrackFrames);
    size_t step = 0, at = 0;
    for (auto _ : state) {
        if (replays && step > 0 && step % period == 0) {
            state.PauseTiming();
            at = (at + 1) % worlds.size();
            worlds[at]->Rewind();
            state.ResumeTiming();
        }
        worlds[at]->Step(step % period);
        ++step;
    }
    state.counters["bodies"] = worlds[0]->bodies();
    state.counters["moving"] = static_cast<double>(worlds[0]->moving());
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
