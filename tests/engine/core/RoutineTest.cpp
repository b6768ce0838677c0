/*
 * Checks how coroutines started on a component wait, nest and stop. StartCoroutine runs the body
 * at once up to its first co_await, and frames stepped by the harness resume it from there. The
 * tests read a list of steps or a tick counter to see how far a routine came, and a handle to ask
 * whether it is still running.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/test/Harness.h"

using namespace eng;

namespace {

struct Runner : Component {
    std::vector<std::string> steps;
    Routine Timed() {
        steps.push_back("begin");
        co_await WaitForSeconds{0.5f};
        steps.push_back("after-wait");
        co_await NextFrame{};
        steps.push_back("next-frame");
        // Waits until the nested routine has finished, including its own wait, before "end" is
        // added.
        co_await Inner();
        steps.push_back("end");
    }
    Routine Inner() {
        steps.push_back("inner");
        co_await WaitForSecondsRealtime{0.1f};
        steps.push_back("inner-done");
    }
    Routine Forever() {
        for (;;) {
            ++ticks;
            // Hands control back once per frame; without it the loop would never return.
            co_await NextFrame{};
        }
    }
    int ticks = 0;
};

class RoutineTest : public ::testing::Test {
  protected:
    test::Harness h;
};

TEST_F(RoutineTest, RunsToFirstSuspensionThenWaitsScaledTime) {
    auto* r = GameObject::Create("R")->AddComponent<Runner>();
    RoutineHandle handle = r->StartCoroutine(r->Timed());
    EXPECT_EQ(r->steps, (std::vector<std::string>{"begin"}));
    Time::set_timeScale(0);
    h.RunFor(2);
    EXPECT_EQ(r->steps.size(), 1u);  // paused: scaled waits do not advance
    Time::set_timeScale(1);
    h.RunFor(0.45f);
    EXPECT_EQ(r->steps.size(), 1u);
    // Steps until the wait ends, so the test does not depend on the exact frame that crosses 0.5
    // s.
    h.RunUntil([&] { return r->steps.size() == 2; }, 10);
    EXPECT_EQ(r->steps.back(), "after-wait");
    h.Step();
    EXPECT_EQ(r->steps.back(), "inner");  // next frame, then straight into the nested routine
    EXPECT_TRUE(handle.running());
    // Covers the inner wait of 0.1 s, after which both routines run to their end.
    h.RunFor(0.2f);
    EXPECT_EQ(r->steps.back(), "end");
    EXPECT_FALSE(handle.running());
}

TEST_F(RoutineTest, StopsByHandleAndByDeactivation) {
    GameObject* go = GameObject::Create("R");
    auto* r = go->AddComponent<Runner>();
    RoutineHandle a = r->StartCoroutine(r->Forever());
    h.Step(3);
    // One tick from the start itself and one for each of the three frames.
    EXPECT_EQ(r->ticks, 4);
    r->StopCoroutine(a);
    h.Step(3);
    EXPECT_EQ(r->ticks, 4);

    RoutineHandle b = r->StartCoroutine(r->Forever());
    go->SetActive(false);
    EXPECT_FALSE(b.running());
    go->SetActive(true);
    h.Step(2);
    // The start gave the fifth tick; switching the object back on does not revive the routine.
    EXPECT_EQ(r->ticks, 5);

    RoutineHandle c = r->StartCoroutine(r->Forever());
    Destroy(go);
    h.Step(2);
    EXPECT_FALSE(c.running());
    // Destroying the object must leave no routine behind in the engine.
    EXPECT_EQ(h.engine().routineCount(), 0u);
}

TEST_F(RoutineTest, DisabledComponentKeepsItsRoutines) {
    auto* r = GameObject::Create("R")->AddComponent<Runner>();
    r->StartCoroutine(r->Forever());
    r->set_enabled(false);
    h.Step(2);
    // One tick at the start and two from frames: disabling the component, unlike deactivating its
    // object, stops nothing.
    EXPECT_EQ(r->ticks, 3);
}

}  // namespace
