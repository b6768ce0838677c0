/*
 * Tests the tween system on scene objects by stepping a harness frame by frame: when tweens end,
 * in which order their completions run, and what stops, pauses or repeats them. The fixture owns
 * the harness and a shared list, order, to which the callbacks made by Note add a label, so a
 * whole run can be compared at once. Tweens are started through static Tween calls and advance as
 * the harness steps. Where a test needs a frame count, Frames turns seconds into steps of kStep.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/test/Harness.h"
#include "engine/tween/IColorTarget.h"
#include "engine/tween/TweenManager.h"

using namespace eng;

namespace {

// A minimal colour target. The colour tweens are given the GameObject and reach the colour through
// this component's get and set pair.
struct Tinted : Component, IColorTarget {
    Color color{0.2f, 0.4f, 0.6f, 1};
    Color GetTweenColor() const override { return color; }
    void SetTweenColor(Color c) override { color = c; }
};

class TweenTest : public ::testing::Test {
  protected:
    // The time scale is global and one test sets it to 0. TearDown also runs after a failed
    // assertion, so later tests do not start out paused.
    void TearDown() override { Time::set_timeScale(1); }
    test::Harness h;
    std::vector<std::string> order;
    // The callback copies the label but holds the fixture by pointer, so it may run only while the
    // fixture lives.
    std::function<void()> Note(std::string what) {
        return [this, what] { order.push_back(what); };
    }
    // Adding 0.5 before the cast rounds to the nearest frame. A quotient of 119.999 gives 120,
    // where the cast alone would give 119.
    static int Frames(float seconds) { return static_cast<int>(seconds / test::Harness::kStep + 0.5f); }
};

TEST_F(TweenTest, CompletionsRunInStartOrderAndLandOnTheEnd) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    GameObject* c = GameObject::Create("C");
    float value = -1;
    // Started b, a, c: all three end in the same frame; a short one started last ends first.
    Tween::ScaleTo(b, {2, 2, 1}, 0.09f).OnComplete(Note("b"));
    // Delay and duration add up to 0.04 + 0.05 = 0.09 s, the same as for b and c, so all three end
    // together and only the order of starting separates them.
    Tween::MoveTo(a, {10, 20}, 0.05f).Delay(0.04f).Ease(eng::Ease::OutExpo).OnComplete(Note("a"));
    Tween::Value(c, 0, 5, 0.09f, [&](float v) { value = v; })
        .Ease(eng::Ease::InOutBack)
        .OnComplete(Note("c"));
    Tween::RotateBy(c, 90, 0.03f).OnComplete(Note("c-rotate"));
    h.Step(5);
    EXPECT_EQ(order, (std::vector<std::string>{"c-rotate"}));
    EXPECT_NE(a->transform()->position().x, 10.f);
    h.Step();
    EXPECT_EQ(order, (std::vector<std::string>{"c-rotate", "b", "a", "c"}));
    EXPECT_EQ(b->transform()->localScale(), Vector3(2, 2, 1));
    EXPECT_EQ(a->transform()->position(), Vector3(10, 20, 0));
    EXPECT_EQ(value, 5.f);
    EXPECT_EQ(c->transform()->localRotationZ(), 90.f);
    EXPECT_EQ(TweenManager::Current()->count(), 0u);
}

TEST_F(TweenTest, CompletionCanStartTheNextTweenOnTheSameObject) {
    GameObject* block = GameObject::Create("Block");
    int slides = 0;
    // The function refers to itself and to the counter by reference, so both must stay in scope
    // until the last tween has ended.
    std::function<void()> slide = [&] {
        if (++slides < 4)
            Tween::LocalMoveBy(block, {slides % 2 ? 100.f : -100.f, 0}, 0.05f).OnComplete(slide);
    };
    // The x position goes 50, 150, 50, 150: the first completion adds 100, the second takes it
    // away, the third adds it again and the fourth starts nothing.
    Tween::LocalMoveBy(block, {50, 0}, 0.05f).OnComplete(slide);
    h.RunFor(1);
    EXPECT_EQ(slides, 4);
    EXPECT_FLOAT_EQ(block->transform()->localPosition().x, 150);
}

// Tweens of whole seconds, one started by the other's completion, end on the frame their time says: no
// frame is lost to rounding at either end.
TEST_F(TweenTest, ChainedTweensEndOnTheirFrame) {
    GameObject* block = GameObject::Create("Block");
    std::vector<int> ends;
    std::function<void()> slide = [&] {
        ends.push_back(static_cast<int>(Time::frameCount()));
        if (ends.size() < 4)
            Tween::LocalMoveBy(block, {ends.size() % 2 ? -200.f : 200.f, 0}, 2.f).OnComplete(slide);
    };
    const auto start = static_cast<int>(Time::frameCount());
    Tween::LocalMoveBy(block, {200, 0}, 2.f).OnComplete(slide);
    h.RunFor(10);
    ASSERT_EQ(ends.size(), 4u);
    // With n frames in 2 s, the ends must fall n, 2n, 3n and 4n frames after the start. A tween
    // started in a completion therefore loses no frame to the handover.
    for (size_t i = 0; i < ends.size(); ++i)
        EXPECT_EQ(ends[i] - start, Frames(2.f) * static_cast<int>(i + 1)) << i;
}

TEST_F(TweenTest, StopKillsWithoutCompleting) {
    GameObject* row = GameObject::Create("Row");
    GameObject* cell = GameObject::Create("Cell", row);
    GameObject* other = GameObject::Create("Other");
    Tween::MoveBy(row, {0, -100}, 0.5f).OnComplete(Note("row"));
    Tween::RotateTo(cell, 45, 0.5f).OnComplete(Note("cell"));
    Tween::MoveBy(other, {0, -100}, 0.2f).OnComplete(Note("other"));
    h.Step(3);
    float y = row->transform()->position().y;

    Tween::Stop(row);  // its child's tween goes on
    EXPECT_FALSE(Tween::IsTweening(row));
    EXPECT_TRUE(Tween::IsTweening(cell));
    // The row has no tween of its own left by now; the second argument extends the stop to its
    // children, which ends the cell's tween.
    Tween::Stop(row, true);
    EXPECT_FALSE(Tween::IsTweening(cell));
    h.RunFor(1);
    EXPECT_EQ(order, (std::vector<std::string>{"other"}));
    EXPECT_EQ(row->transform()->position().y, y);  // left where it was, not sent to the end
    EXPECT_LT(cell->transform()->localRotationZ(), 45.f);

    // A completion that stops a tween finishing in the same frame keeps that one from completing.
    Tween::MoveBy(other, {1, 0}, 0.05f).OnComplete([&] {
        order.push_back("first");
        Tween::Stop(row);
    });
    // This has the same length as the tween above but was started later, so its completion comes
    // second in that frame and can still be cancelled by the first.
    Tween::MoveBy(row, {1, 0}, 0.05f).OnComplete(Note("second"));
    h.RunFor(0.2f);
    EXPECT_EQ(order, (std::vector<std::string>{"other", "first"}));
}

TEST_F(TweenTest, TweenDiesWithItsTarget) {
    GameObject* ball = GameObject::Create("Ball");
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent);
    GameObject* mode = GameObject::Create("Mode");
    int updates = 0;
    Tween::Value(ball, 0, 1, 0.2f, [&](float) { ++updates; }).OnComplete(Note("ball"));
    Tween::MoveTo(child, {5, 5}, 0.2f).OnComplete(Note("child"));
    // The completion's receiver goes first: the tween runs out, the call is skipped.
    GameObject* carrier = GameObject::Create("Carrier");
    Tween::MoveTo(carrier, {1, 1}, 0.1f).OnComplete(mode, Note("receiver"));
    h.Step(2);
    Destroy(ball);
    Destroy(parent);
    Destroy(mode);
    h.Step();  // gone at the end of this frame
    // Read after the frame in which the destroyed objects go. Updates up to that point are
    // allowed, and a single later one makes the comparison fail.
    int seen = updates;
    h.RunFor(1);
    EXPECT_EQ(updates, seen);
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(TweenManager::Current()->count(), 0u);
}

TEST_F(TweenTest, TimeScaleZeroPausesAndInactiveTargetsWait) {
    GameObject* a = GameObject::Create("A");
    GameObject* ui = GameObject::Create("Ui");
    GameObject* hidden = GameObject::Create("Hidden");
    Tween::MoveTo(a, {100, 0}, 0.2f).Delay(0.1f).OnComplete(Note("a"));
    Tween::MoveTo(ui, {100, 0}, 0.2f).IgnoreTimeScale().OnComplete(Note("ui"));
    Tween::MoveTo(hidden, {100, 0}, 0.2f).OnComplete(Note("hidden"));
    hidden->SetActive(false);
    Time::set_timeScale(0);
    h.RunFor(1);
    EXPECT_EQ(a->transform()->position().x, 0.f);
    EXPECT_EQ(hidden->transform()->position().x, 0.f);
    EXPECT_EQ(order, (std::vector<std::string>{"ui"}));

    Time::set_timeScale(1);
    // The 0.1 s delay runs on scaled time, so none of it passed during the pause. Two frames
    // beyond it, the 0.2 s move is under way but not finished.
    h.Step(Frames(0.1f) + 2);  // the delay still had to run
    EXPECT_GT(a->transform()->position().x, 0.f);
    EXPECT_LT(a->transform()->position().x, 100.f);
    h.RunFor(0.3f);
    EXPECT_EQ(order, (std::vector<std::string>{"ui", "a"}));
    // The time scale is back at 1, so being inactive is the only thing that still holds this
    // tween.
    EXPECT_EQ(hidden->transform()->position().x, 0.f);
    hidden->SetActive(true);
    h.RunFor(0.3f);
    EXPECT_EQ(order, (std::vector<std::string>{"ui", "a", "hidden"}));
}

TEST_F(TweenTest, LoopsAndSpeedSetTheRunningTime) {
    // A speed of 0 here means that none is set and the 0.2 s duration counts. Otherwise the
    // distance sets the time: 30 units at 60 per second take 0.5 s. Loops multiply it, 3 x 0.2 =
    // 0.6 s, and an even number of yoyo passes ends back at the start.
    struct Case {
        const char* name;
        LoopType type;
        int loops;
        float speed;
        float expectedSeconds;  // to completion
        float endX;
    } cases[] = {
        {"once", LoopType::Restart, 1, 0, 0.2f, 30},
        {"restart x3", LoopType::Restart, 3, 0, 0.6f, 30},
        {"yoyo x2 ends home", LoopType::Yoyo, 2, 0, 0.4f, 0},
        {"yoyo x3", LoopType::Yoyo, 3, 0, 0.6f, 30},
        {"speed 60/s over 30", LoopType::Restart, 1, 60, 0.5f, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* g = GameObject::Create(c.name);
        int done = 0;
        auto t = Tween::LocalMoveTo(g, {30, 0}, 0.2f).Loop(c.type, c.loops).OnComplete([&] { ++done; });
        if (c.speed > 0) t.Speed(c.speed);
        // Two frames before the expected end nothing may have completed. Three more steps go one
        // frame past it, which leaves some room for rounding.
        h.Step(Frames(c.expectedSeconds) - 2);
        EXPECT_EQ(done, 0);
        h.Step(3);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(g->transform()->localPosition().x, c.endX);
    }

    // Without end: turning forever, never completing, until stopped.
    GameObject* gear = GameObject::Create("Gear");
    bool completed = false;
    // The speed stands in for the duration of 0: 360 degrees at 720 per second is one turn in 0.5
    // s, so the 2 s below cover about four turns. A loop count of -1 repeats without end.
    Tween::RotateBy(gear, 360, 0).Speed(720).Loop(LoopType::Restart, -1).OnComplete([&] {
        completed = true;
    });
    h.RunFor(2);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(Tween::IsTweening(gear));
    // The callback refers to a local of this test, so the endless tween is ended before that local
    // goes out of scope.
    Tween::Stop(gear);
}

TEST_F(TweenTest, ColourTweensDriveColourTargets) {
    GameObject* g = GameObject::Create("Sprite");
    auto* tint = g->AddComponent<Tinted>();
    Tween::AlphaTo(g, 0, 0.1f).Ease(eng::Ease::InCirc);
    h.Step(3);
    EXPECT_GT(tint->color.a, 0.f);
    EXPECT_LT(tint->color.a, 1.f);
    tint->color.r = 0.9f;  // someone else's change of the colour survives an alpha tween
    h.RunFor(0.2f);
    EXPECT_EQ(tint->color, Color(0.9f, 0.4f, 0.6f, 0));

    // Unlike the alpha tween, this one drives all the channels, so the red set by hand is replaced
    // too.
    Tween::ColorTo(g, Color(1, 0, 0, 1), 0.1f);
    h.RunFor(0.2f);
    EXPECT_EQ(tint->color, Color(1, 0, 0, 1));
}

}  // namespace
