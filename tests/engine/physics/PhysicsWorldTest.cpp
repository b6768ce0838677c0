/*
 * Checks the physics world's motion, forces, layers, materials, transform syncing and queries
 * against values worked out by hand. Most tests build a scene, step it a known number of times and
 * compare positions or velocities; the query tests ask without stepping at all, so transform
 * changes must already be visible to the next query. A fixed step is 0.02 s, which turns a force
 * of 50000 on a mass of 1 into 50000 x 0.02 = 1000 units a second.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "tests/engine/physics/PhysicsScene.h"

using namespace eng;
using namespace physics_test;

namespace {

// Each wall checks that its contacts come as enter, exit, enter, ...
struct WallWatch : Component {
    int enters = 0, exits = 0;
    // Set once and never cleared, so a single message out of turn anywhere in the run is still
    // visible at the end.
    bool doubled = false;
    void OnCollisionEnter2D(const Collision2D&) override {
        // Tested before counting: an enter is in order only when all earlier contacts have ended.
        // With enters 1 and exits 0, a second enter sets the flag.
        doubled |= enters != exits;
        ++enters;
    }
    void OnCollisionExit2D(const Collision2D&) override {
        // An exit needs exactly one open contact, so an exit without an enter is caught as well.
        doubled |= exits + 1 != enters;
        ++exits;
    }
};

TEST_F(PhysicsTest, BallKeepsItsSpeedInABoxForAMinute) {
    MakeBox(700, 1000);
    // The order matters: index i here is matched with flips[i] at the end.
    const char* names[] = {"LeftWall", "RightWall", "TopWall", "BottomWall"};
    WallWatch* watch[4];
    for (int i = 0; i < 4; ++i)
        watch[i] = GameObject::Find(names[i])->AddComponent<WallWatch>();
    GameObject* ball = MakeBall("Ball", {0, -300});
    auto* rb = ball->GetComponent<Rigidbody2D>();
    float a = 37.f * Mathf::Deg2Rad;
    // The force gives 1000 units a second at 37 degrees, about 799 across and 602 up. In a minute
    // that makes roughly 35 hits on each side wall and 18 on the top and bottom, hence the lower
    // bound of 15.
    rb->AddForce(Vector2{std::cos(a), std::sin(a)} * 50000.f);

    int flips[4] = {};  // bounces seen in the velocity: off left, right, top, bottom
    // Lets the push take effect before the first velocity is sampled. The ball is still far from
    // every wall, so no bounce goes uncounted.
    h.Step(3);
    Vector2 before = rb->velocity();
    float worstSpeed = 0, worstOutside = 0;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        h.Step();
        Vector2 v = rb->velocity();
        worstSpeed = std::max(worstSpeed, std::fabs(v.magnitude() - 1000.f));
        Vector3 p = ball->transform()->position();
        // How far the ball's centre has gone past the limit of 338 across or 488 up, which is the
        // wall face less the radius. It starts at 0, so staying inside never makes it negative.
        worstOutside = std::max({worstOutside, std::fabs(p.x) - (350 - 12), std::fabs(p.y) - (500 - 12)});
        // A bounce is a change of sign between two frames. A frame in which the velocity stays the
        // same counts nothing.
        if (before.x < 0 && v.x > 0) ++flips[0];
        if (before.x > 0 && v.x < 0) ++flips[1];
        if (before.y > 0 && v.y < 0) ++flips[2];
        if (before.y < 0 && v.y > 0) ++flips[3];
        before = v;
    }
    EXPECT_LT(worstSpeed, 10.f);    // within 1 % throughout
    EXPECT_LT(worstOutside, 1.5f);  // Box2D keeps a skin of about one unit
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_GT(flips[i], 15);
        // Messages must match the bounces seen in the motion: none lost, none sent twice.
        EXPECT_EQ(watch[i]->enters, flips[i]);
        EXPECT_FALSE(watch[i]->doubled);
        // The run may end during a contact, which leaves one enter without its exit.
        EXPECT_LE(watch[i]->enters - watch[i]->exits, 1);
    }
}

// The rows below fill these fields by position, so a new field belongs at the end with a default,
// as parked has; placed earlier it would shift the values of every row.
struct ForceCase {
    const char* name;
    ForceMode2D mode;
    float force;
    float mass;
    bool kinematic;
    bool bodyFirst;  // the body has stepped once before the push
    bool asleep;
    float expected;
    bool parked = false;  // kinematic, asleep and inactive before, as a swallowed ball waits for its volley
};

class AddForceTest : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(AddForceTest, GivesVelocityChangeOverOneStep) {
    const ForceCase& c = GetParam();
    GameObject* ball = MakeBall("Ball", {0, 0});
    auto* rb = ball->GetComponent<Rigidbody2D>();
    // Mass and body type are set before the optional first step, so in the cases without that step
    // the push comes before the world has run at all and must still count.
    rb->set_mass(c.mass);
    rb->set_isKinematic(c.kinematic);
    if (c.bodyFirst) FixedStep();
    if (c.asleep) rb->Sleep();
    // Goes through the whole parking cycle, with one step passing while the object is inactive.
    // The body must come back dynamic, with its mass, and accept the push at once.
    if (c.parked) {
        rb->set_isKinematic(true);
        ball->SetActive(false);
        FixedStep();
        ball->SetActive(true);
        rb->set_isKinematic(false);
    }
    rb->AddForce({c.force, 0}, c.mode);
    FixedStep();
    EXPECT_NEAR(rb->velocity().x, c.expected, 1e-2f);
    // The new velocity already moves the ball within the same step: 1000 x 0.02 = 20 units.
    EXPECT_NEAR(ball->transform()->position().x, c.expected * Time::fixedDeltaTime(), 1e-3f);
    // A push that changes the velocity must also wake the body. Only one that has no effect may
    // leave a sleeper asleep.
    EXPECT_EQ(rb->IsSleeping(), c.expected == 0 && c.asleep);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AddForceTest,
    ::testing::Values(
        ForceCase{"Launch", ForceMode2D::Force, 50000, 1, false, true, false, 1000},
        ForceCase{"BeforeTheBodyExists", ForceMode2D::Force, 50000, 1, false, false, false, 1000},
        ForceCase{"Heavier", ForceMode2D::Force, 50000, 2, false, true, false, 500},
        ForceCase{"WakesASleeper", ForceMode2D::Force, 50000, 1, false, true, true, 1000},
        ForceCase{"ParkedBallFired", ForceMode2D::Force, 50000, 1, false, true, true, 1000, true},
        ForceCase{"Impulse", ForceMode2D::Impulse, 1000, 1, false, true, false, 1000},
        ForceCase{"KinematicIgnoresIt", ForceMode2D::Force, 50000, 1, true, true, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, SleepStopsAndKinematicSwitchKeepsTheBodyPut) {
    GameObject* ball = MakeBall("Ball", {0, 0});
    auto* rb = ball->GetComponent<Rigidbody2D>();
    rb->set_velocity({500, 0});
    FixedStep();
    rb->set_isKinematic(true);
    rb->Sleep();
    EXPECT_EQ(rb->velocity(), Vector2{});
    float x = ball->transform()->position().x;
    FixedStep(10);
    // Exact on purpose: a sleeping kinematic body must not drift from the x of about 10 that it
    // reached in the first step.
    EXPECT_EQ(ball->transform()->position().x, x);
    rb->set_isKinematic(false);
    rb->AddForce({0, 50000});
    FixedStep();
    EXPECT_NEAR(rb->velocity().y, 1000, 1e-2f);
}

TEST_F(PhysicsTest, FastBulletDoesNotPassAThinMovingWall) {
    // A kinematic wall moving slowly: only a continuous body is swept against it.
    GameObject* wall = MakeBlock("Thin", {300, 0}, {4, 400});
    auto* wallBody = wall->AddComponent<Rigidbody2D>();
    wallBody->set_isKinematic(true);
    wallBody->set_velocity({-1, 0});
    GameObject* ball = MakeBall("Ball", {0, 0}, 6);
    auto* rb = ball->GetComponent<Rigidbody2D>();
    // 450000 x 0.02 = 9000 units a second, or 180 per step. Unswept, the ball would go from 180 to
    // 360 in the second step and clear the wall, which is only 4 thick, near x 300.
    rb->AddForce({9000 * 50, 0});
    for (int i = 0; i < 30; ++i) {
        FixedStep();
        ASSERT_LT(ball->transform()->position().x, wall->transform()->position().x) << "step " << i;
    }
    EXPECT_LT(rb->velocity().x, 0);
}

TEST_F(PhysicsTest, IgnoredLayersPassThroughEachOther) {
    // The ignoring pass comes first, so the loop ends with layer 8 colliding with itself again.
    // Both passes use the same start and differ only in this switch.
    for (bool ignore : {true, false}) {
        SCOPED_TRACE(ignore);
        Physics2D::IgnoreLayerCollision(8, 8, ignore);
        EXPECT_EQ(Physics2D::GetIgnoreLayerCollision(8, 8), ignore);
        GameObject* a = MakeBall("A", {-100, 0});
        GameObject* b = MakeBall("B", {100, 0});
        // The layer is set after the collider was made, so a change of layer must reach colliders
        // that already exist.
        a->set_layer(8);
        b->set_layer(8);
        auto* log = a->AddComponent<ContactLog>();
        a->GetComponent<Rigidbody2D>()->set_velocity({1000, 0});
        b->GetComponent<Rigidbody2D>()->set_velocity({-1000, 0});
        FixedStep(10);
        // Each ball covers up to 200 units. Passing through, they swap places, with a near 100 and
        // b near -100; colliding, they meet near the middle and a stays on the left.
        EXPECT_EQ(a->transform()->position().x > b->transform()->position().x, ignore);
        EXPECT_EQ(log->Count("enter"), ignore ? 0 : 1);
        DestroyImmediate(a);
        DestroyImmediate(b);
    }
    EXPECT_EQ(world.box2d().GetBodyCount(), 0);
}

// Of the two bounce values the larger one wins: 0.5 against 0.2 returns the ball at 500. The last
// case is slow because Box2D by default drops the bounce below a threshold speed, which must not
// happen here.
TEST_F(PhysicsTest, BounceMixesByTheLargerAndSlowContactsStillBounce) {
    struct Case {
        float ball, wall, speed, kept;
    } cases[] = {{0, 1, 1000, 1}, {1, 0, 1000, 1}, {0.5f, 0.2f, 1000, 0.5f}, {0, 0, 1000, 0}, {1, 1, 20, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ball << " " << c.wall << " at " << c.speed);
        GameObject* wall =
            MakeBlock("Wall", {100, 0}, {20, 200}, std::make_shared<PhysicsMaterial2D>("w", c.wall, 0));
        GameObject* ball = MakeBall("Ball", {0, 0}, 12, std::make_shared<PhysicsMaterial2D>("b", c.ball, 0));
        auto* rb = ball->GetComponent<Rigidbody2D>();
        rb->set_velocity({c.speed, 0});
        // Enough steps to travel 200 units, while contact comes after 78. At speed 1000 that is
        // about 12 steps, at speed 20 about 502; the 2 extra make up for the cast rounding down.
        FixedStep(static_cast<int>(200 / c.speed / 0.02f) + 2);
        EXPECT_NEAR(rb->velocity().x, -c.speed * c.kept, c.speed * 0.01f);
        DestroyImmediate(wall);
        DestroyImmediate(ball);
    }
}

TEST_F(PhysicsTest, StaticCollidersFollowTheirTransforms) {
    GameObject* parent = GameObject::Create("Row");
    GameObject* block = MakeBlock("Block", {0, 0}, {100, 100});
    block->transform()->SetParent(parent->transform());
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), block->GetComponent<Collider2D>());

    block->transform()->set_position({300, 0, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({300, 40}), block->GetComponent<Collider2D>());

    // The block itself is not touched. Its world centre becomes (300, -100), so it now covers y
    // from -150 to -50.
    parent->transform()->set_position({0, -100, 0});  // the row moves down: its blocks follow
    EXPECT_EQ(Physics2D::OverlapPoint({300, 40}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({300, -140}), block->GetComponent<Collider2D>());

    GameObject* other = GameObject::Create("OtherRow");
    other->transform()->set_position({-500, 0, 0});
    // With false the local position (300, 0) is kept, so the world centre moves to -500 + 300 =
    // -200.
    block->transform()->SetParent(other->transform(), false);
    EXPECT_EQ(Physics2D::OverlapPoint({-200, 0}), block->GetComponent<Collider2D>());

    // Twice as wide: x now runs from -300 to -100, which takes in -110.
    block->transform()->set_localScale({2, 1, 1});
    EXPECT_EQ(Physics2D::OverlapPoint({-110, 0}), block->GetComponent<Collider2D>());
    // The long side now stands upright: x runs from -250 to -150 and y from -100 to 100, so -110
    // is outside and (−200, 90) inside.
    block->transform()->set_localRotationZ(90);
    EXPECT_EQ(Physics2D::OverlapPoint({-110, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({-200, 90}), block->GetComponent<Collider2D>());
}

TEST_F(PhysicsTest, TeleportMovesTheBodyAndKeepsItsVelocity) {
    GameObject* ball = MakeBall("Ball", {0, 0});
    auto* rb = ball->GetComponent<Rigidbody2D>();
    rb->set_velocity({0, 1000});
    FixedStep();
    ball->transform()->set_position({200, -406, 0});
    ball->transform()->set_rotationZ(45);
    FixedStep();
    EXPECT_NEAR(ball->transform()->position().x, 200, 1e-3f);
    // One step at 1000 from the new place: -406 + 20 = -386. Starting again from the old position
    // would give a value near 40.
    EXPECT_NEAR(ball->transform()->position().y, -386, 1e-3f);
    EXPECT_NEAR(ball->transform()->rotationZ(), 45, 1e-3f);
    EXPECT_NEAR(rb->velocity().y, 1000, 1e-2f);
}

TEST_F(PhysicsTest, BodiesFollowSetActiveAndDieWithTheirObjects) {
    GameObject* ball = MakeBall("Ball", {0, 0}, 20);
    EXPECT_NE(Physics2D::OverlapPoint({0, 0}), nullptr);
    ball->SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    // Moved while inactive, so the collider must come back at the new place and not where it was
    // switched off.
    ball->transform()->set_position({50, 0, 0});
    ball->SetActive(true);
    EXPECT_EQ(Physics2D::OverlapPoint({50, 0}), ball->GetComponent<Collider2D>());
    // Switching on again must not leave a second body behind.
    EXPECT_EQ(world.box2d().GetBodyCount(), 1);
    Destroy(ball);
    // Destroy waits for the end of the frame, so a full frame has to run before the body is gone.
    h.Step();
    EXPECT_EQ(world.box2d().GetBodyCount(), 0);
    EXPECT_EQ(Physics2D::OverlapPoint({50, 0}), nullptr);
}

TEST_F(PhysicsTest, RaycastFindsTheNearestColliderInTheMask) {
    GameObject* near = MakeBlock("Near", {100, 0}, {20, 100});
    GameObject* far = MakeBlock("Far", {300, 0}, {20, 100});
    near->set_layer(9);
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider(), near->GetComponent<Collider2D>());
    EXPECT_NEAR(hit.distance(), 89, 1.5f);  // the face at 90, less Box2D's skin
    EXPECT_NEAR(hit.normal().x, -1, 1e-4f);
    // The mask has every bit set except that of layer 9, so the ray ignores the nearer block.
    hit = Physics2D::Raycast({0, 0}, {1, 0}, 1000, ~(1 << 9));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.transform(), far->transform());
    // The length of 50 ends before the first face at 90, so there is no hit.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 50));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}));
}

TEST_F(PhysicsTest, ConcavePolygonCollidesOnlyWhereItIs) {
    GameObject* g = GameObject::Create("L");
    auto* poly = g->AddComponent<PolygonCollider2D>();
    // An L with two arms, each 20 wide. Box2D polygons are convex, so this outline cannot be a
    // single polygon shape; (60, 60) lies in the notch between the arms and must stay empty.
    poly->set_points({{0, 0}, {100, 0}, {100, 20}, {20, 20}, {20, 100}, {0, 100}});
    EXPECT_EQ(Physics2D::OverlapPoint({10, 90}), poly);
    EXPECT_EQ(Physics2D::OverlapPoint({90, 10}), poly);
    EXPECT_EQ(Physics2D::OverlapPoint({60, 60}), nullptr);
}

}  // namespace
