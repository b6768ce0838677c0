/*
 * Runs small scenes through the physics world and checks which contact messages reach which
 * objects, with what data, and what happens when a handler changes the scene while messages are
 * being delivered. ContactLog records messages, while OnFirstEnter runs an action from inside one.
 * Tests place the objects, attach the listeners, set a velocity and then step, so the listeners
 * are in place before the first contact. Speeds are mostly 1000 units a second, which is 20 units
 * per fixed step of 0.02 s.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/Physics2D.h"
#include "tests/engine/physics/PhysicsScene.h"

using namespace eng;
using namespace physics_test;

namespace {

// Runs `act` on the first contact message of its object.
struct OnFirstEnter : Component {
    // May be left empty, in which case the component only counts.
    std::function<void(const Collision2D&)> act;
    int calls = 0;
    void OnCollisionEnter2D(const Collision2D& c) override {
        // The count goes up before the action runs, so a further enter message caused by the
        // action itself cannot start it again. Later messages are still counted.
        if (calls++ == 0 && act) act(c);
    }
};

TEST_F(PhysicsTest, CollisionReportsThePostStepVelocityToBothSides) {
    GameObject* block = MakeBlock("Block", {200, 0}, {50, 50});
    GameObject* ball = MakeBall("Ball", {0, 0});
    auto* blockLog = block->AddComponent<ContactLog>();
    auto* ballLog = ball->AddComponent<ContactLog>();
    ball->GetComponent<Rigidbody2D>()->set_velocity({1000, 0});
    // The block's near face is at 200 - 25 = 175, so a ball of radius 12 touches it with its
    // centre at 163. That happens in the ninth step (8 x 20 = 160), which leaves enough steps for
    // the exit too.
    FixedStep(15);

    ASSERT_EQ(blockLog->Count("enter"), 1);
    ASSERT_EQ(ballLog->Count("enter"), 1);
    const auto& seenByBlock = blockLog->entries[0];
    EXPECT_EQ(seenByBlock.other.get(), ball);
    EXPECT_NEAR(seenByBlock.otherVelocity.x, -1000, 1);  // already bounced
    // The relative velocity is the other side's minus the receiver's own: -1000 - 0 for the block,
    // and 0 - (-1000) = 1000 for the ball below.
    EXPECT_NEAR(seenByBlock.relativeVelocity.x, -1000, 1);
    EXPECT_NEAR(seenByBlock.normal.x, 1, 1e-4f);  // toward the block
    EXPECT_NEAR(seenByBlock.point.x, 175, 1.5f);
    const auto& seenByBall = ballLog->entries[0];
    EXPECT_EQ(seenByBall.other.get(), block);
    EXPECT_NEAR(seenByBall.normal.x, -1, 1e-4f);  // toward the ball
    EXPECT_NEAR(seenByBall.relativeVelocity.x, 1000, 1);
    EXPECT_EQ(ballLog->Count("exit"), 1);
    EXPECT_EQ(ballLog->Count("trigger-enter"), 0);
}

TEST_F(PhysicsTest, TriggerReportsOverlapAndLetsTheBallThrough) {
    GameObject* zone = MakeBlock("Hole", {200, 0}, {50, 50}, Bouncy(), true);
    GameObject* ball = MakeBall("Ball", {0, 0});
    auto* zoneLog = zone->AddComponent<ContactLog>();
    auto* ballLog = ball->AddComponent<ContactLog>();
    auto* rb = ball->GetComponent<Rigidbody2D>();
    rb->set_velocity({1000, 0});
    FixedStep(10);  // x 200: inside
    EXPECT_EQ(zoneLog->Count("trigger-enter"), 1);
    EXPECT_EQ(zoneLog->Count("trigger-exit"), 0);
    ASSERT_EQ(ballLog->Count("trigger-enter"), 1);
    EXPECT_EQ(ballLog->entries[0].other.get(), zone);
    // The zone ends at 225, so the ball is clear of it once its centre passes 225 + 12 = 237.
    FixedStep(6);  // x 320: out
    EXPECT_EQ(zoneLog->Count("trigger-exit"), 1);
    EXPECT_EQ(ballLog->Count("trigger-exit"), 1);
    EXPECT_EQ(zoneLog->Count("enter") + ballLog->Count("enter"), 0);
    // Exact equality: overlapping a trigger must not change the velocity at all.
    EXPECT_EQ(rb->velocity(), Vector2(1000, 0));
    EXPECT_GT(ball->transform()->position().x, 250);
}

TEST_F(PhysicsTest, ChildColliderReportsToItsObjectAndToTheBodyObject) {
    GameObject* wall = MakeBlock("Wall", {200, 0}, {50, 400});
    GameObject* ball = GameObject::Create("Ball");
    auto* rb = ball->AddComponent<Rigidbody2D>();
    // The ball object has a body but no collider of its own. Its only collider sits on the child,
    // 30 units up, so the contact belongs to two objects at once.
    GameObject* skin = GameObject::Create("Skin", ball);
    skin->transform()->set_localPosition({0, 30, 0});
    skin->AddComponent<CircleCollider2D>()->set_radius(12);
    auto* wallLog = wall->AddComponent<ContactLog>();
    auto* ballLog = ball->AddComponent<ContactLog>();
    auto* skinLog = skin->AddComponent<ContactLog>();
    rb->set_velocity({1000, 0});
    FixedStep(15);
    EXPECT_EQ(ballLog->Count("enter"), 1);
    EXPECT_EQ(skinLog->Count("enter"), 1);
    ASSERT_EQ(wallLog->Count("enter"), 1);
    // The wall is told about the object that owns the body, not about the child that holds the
    // collider.
    EXPECT_EQ(wallLog->entries[0].other.get(), ball);
    EXPECT_NEAR(wallLog->entries[0].point.y, 30, 1);
    EXPECT_NEAR(skin->transform()->position().y, 30, 1e-3f);  // carried by the body
    EXPECT_LT(rb->velocity().x, 0);
}

enum class Removal { Immediate, AtFrameEnd, Deactivate };

// Runs the same collision with three ways of removing an object. Both objects try to remove the
// other one on contact, so whichever handler runs first must keep the second from running, even
// when the removal itself is put off to the end of the frame.
class DestroyInHandlerTest : public PhysicsTest, public ::testing::WithParamInterface<Removal> {};

TEST_P(DestroyInHandlerTest, OnlyTheFirstHandlerRunsAndTheBodyGoes) {
    const Removal removal = GetParam();
    GameObject* block = MakeBlock("Block", {200, 0}, {50, 50});
    GameObject* ball = MakeBall("Ball", {0, 0});
    int handlers = 0;
    for (GameObject* g : {block, ball}) {
        // This h hides the fixture's harness inside the loop; the h.Step call further down is the
        // harness again.
        auto* h = g->AddComponent<OnFirstEnter>();
        // The counter is captured by reference and lives in the test body, so these handlers must
        // not run after the test returns.
        h->act = [&handlers, removal](const Collision2D& c) {
            ++handlers;
            if (removal == Removal::Immediate)
                DestroyImmediate(c.gameObject());
            else if (removal == Removal::AtFrameEnd)
                Destroy(c.gameObject());
            else
                c.gameObject()->SetActive(false);
        };
    }
    ball->GetComponent<Rigidbody2D>()->set_velocity({1000, 0});
    // Whole frames are needed here, since Destroy takes effect at the end of a frame and FixedStep
    // never gets there.
    h.Step(30);
    EXPECT_EQ(handlers, 1);
    // Each ! gives 0 or 1, so a sum of 1 means exactly one object is left to find. A deactivated
    // object counts as not found.
    EXPECT_EQ(!GameObject::Find("Block") + !GameObject::Find("Ball"), 1);
    if (removal != Removal::Deactivate) {
        EXPECT_EQ(world.box2d().GetBodyCount(), 1);
    }
}

// Googletest accepts only letters, digits and underscores in these names, and they must differ
// from one another.
std::string RemovalName(const ::testing::TestParamInfo<Removal>& info) {
    switch (info.param) {
        case Removal::Immediate:
            return "Immediate";
        case Removal::AtFrameEnd:
            return "AtFrameEnd";
        default:
            return "Deactivate";
    }
}

INSTANTIATE_TEST_SUITE_P(Destroy, DestroyInHandlerTest,
                         ::testing::Values(Removal::Immediate, Removal::AtFrameEnd, Removal::Deactivate),
                         RemovalName);

TEST_F(PhysicsTest, HandlerThatMakesTheBallKinematicParksIt) {
    GameObject* floor = MakeBlock("BottomWall", {0, -200}, {400, 50});
    GameObject* ball = MakeBall("Ball", {0, 0});
    auto* rb = ball->GetComponent<Rigidbody2D>();
    auto* lands = floor->AddComponent<OnFirstEnter>();
    // The action stops the ball and moves it while the contact that called it is still being
    // reported. The ball's own log must nevertheless get its enter message, and the jump away from
    // the floor must end the contact with one exit.
    lands->act = [](const Collision2D& c) {
        c.rigidbody()->set_isKinematic(true);
        c.rigidbody()->Sleep();
        c.transform()->set_position({0, -406, 0});
    };
    auto* ballLog = ball->AddComponent<ContactLog>();
    rb->set_velocity({0, -1000});
    h.Step(30);
    EXPECT_TRUE(rb->isKinematic());
    EXPECT_EQ(rb->velocity(), Vector2{});
    // Compared exactly: after the handler has placed the ball, no later step may shift it, not
    // even by a rounding error.
    EXPECT_EQ(ball->transform()->position().y, -406);
    EXPECT_EQ(lands->calls, 1);
    EXPECT_EQ(ballLog->Count("enter"), 1);  // the ball still heard of its landing
    EXPECT_EQ(ballLog->Count("exit"), 1);
}

// A ball resting against a wall, then something is switched off and on again.
struct Toggle {
    const char* name;
    std::function<void(GameObject* ball, GameObject* wall)> prepare;  // before the first step
    std::function<void(GameObject* ball, GameObject* wall)> run;      // after it
};

// Whatever is switched off and on, the old contact must end and a new one begin, although the ball
// has hardly moved and the final state looks the same as before.
class ToggleTest : public PhysicsTest, public ::testing::WithParamInterface<Toggle> {};

TEST_P(ToggleTest, ReportsANewContact) {
    GameObject* wall = MakeBlock("Wall", {100, 0}, {50, 400});
    // The ball's centre is at 62.5 and its edge at 74.5, half a unit short of the wall's face at
    // 75. Box2D's skin is wide enough for this to count as touching from the first step.
    GameObject* ball = MakeBall("Ball", {100 - 25 - 12.5f, 0});
    // Box2D does not update contacts between bodies that are all asleep, so a ball dozing off at
    // the wall could hide the messages.
    ball->GetComponent<Rigidbody2D>()->set_sleepMode(RigidbodySleepMode2D::NeverSleep);
    auto* log = wall->AddComponent<ContactLog>();
    // Cases pass nullptr for the hook they do not use, and calling an empty std::function throws.
    if (GetParam().prepare) GetParam().prepare(ball, wall);
    FixedStep();
    ASSERT_EQ(log->Count("enter"), 1);
    if (GetParam().run) GetParam().run(ball, wall);
    FixedStep(2);
    EXPECT_EQ(log->Count("exit"), 1);
    EXPECT_EQ(log->Count("enter"), 2);
}

// No step runs between the two calls, so comparing the enabled state from one step to the next
// would miss the change.
void Flip(Component* c) {
    c->set_enabled(false);
    c->set_enabled(true);
}

INSTANTIATE_TEST_SUITE_P(
    Switches, ToggleTest,
    ::testing::Values(Toggle{"BallCollider", nullptr,
                             [](GameObject* ball, GameObject*) { Flip(ball->GetComponent<Collider2D>()); }},
                      Toggle{"WallCollider", nullptr,
                             [](GameObject*, GameObject* wall) { Flip(wall->GetComponent<Collider2D>()); }},
                      Toggle{"BallObject", nullptr,
                             [](GameObject* ball, GameObject*) {
                                 ball->SetActive(false);
                                 ball->SetActive(true);
                             }},
                      Toggle{"InsideAHandler",
                             [](GameObject*, GameObject* wall) {
                                 // As the walls re-launch a ball: stop it, switch its collider off and on,
                                 // push it.
                                 auto* relaunch = wall->AddComponent<OnFirstEnter>();
                                 // Here the switch happens during the first step, while the enter
                                 // message is being delivered. OnFirstEnter acts only once, so the
                                 // second enter does not flip the collider again and the count
                                 // settles at 2.
                                 relaunch->act = [](const Collision2D& c) {
                                     c.rigidbody()->Sleep();
                                     Flip(c.collider());
                                     // A tiny push: at mass 1 it gives 1 x 0.02 = 0.02 units a
                                     // second, so the ball stays within touching range for the new
                                     // contact.
                                     c.rigidbody()->AddForce({-1, 0});
                                 };
                             },
                             nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
