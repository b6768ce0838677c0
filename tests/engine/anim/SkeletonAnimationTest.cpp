/*
 * Drives SkeletonAnimation tracks on simulated time and checks what plays, when entries complete
 * and which handlers run. A shared fixture loads two small skeletons and initializes a coin
 * object; the tests then set or queue animations on its state, advance the harness clock and
 * compare names and times. Handlers hang either on a single track entry or on the whole state, and
 * several tests change tracks, handlers or the object itself from inside a handler.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationModule.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/test/Harness.h"

namespace {

// The durations set the timelines below: "on" ends after 0.5 s, a "spin" loop takes 0.8 s, and
// "get" sends "sparkle" halfway through its 0.4 s.
constexpr const char* kSkeletons = R"({
  "Coin": {"sprite": "coin", "animations": {
    "on": {"duration": 0.5},
    "spin": {"duration": 0.8},
    "get": {"duration": 0.4, "events": [{"time": 0.2, "name": "sparkle"}]}}},
  "Witch": {"animations": {"wait": {"duration": 1.2}, "walk": {"duration": 1.0}}}
})";

// The harness is a member, so the engine exists before the constructor body loads data and creates
// the object, and it lives as long as the coin pointer is used.
struct Skeletons {
    eng::test::Harness h;
    eng::SkeletonAnimation* coin;
    Skeletons() {
        eng::AnimationModule::Get().library().LoadSkeletons(kSkeletons, "test skeletons");
        auto* obj = eng::GameObject::Create("CoinAni");
        coin = obj->AddComponent<eng::SkeletonAnimation>();
        // The data asset has to be chosen before Initialize, which sets the component up from it.
        coin->set_skeletonDataAsset({"Coin"});
        coin->Initialize(true);
    }
    float now() const { return eng::Time::time(); }
};

TEST(SkeletonAnimation, QueuedAnimationStartsAfterItsDelayAndCompletes) {
    Skeletons s;
    std::vector<std::pair<std::string, float>> completes;
    float start = s.now();
    auto on = s.coin->state().SetAnimation(0, "on", false);
    // "spin" loops from 0.5 s after "on" started; the handler takes itself off after the first time.
    s.coin->state().AddAnimation(0, "spin", true, 0.5f);
    // Declared ahead of the handler, which captures it by reference: the value Add returns is
    // stored before the handler first runs and needs it for Remove.
    int id = 0;
    id = on->Complete.Add([&](eng::TrackEntry& e) {
        completes.emplace_back(e.animationName(), s.now() - start);
        on->Complete.Remove(id);
    });
    // Filters on "spin" because the end of "on" is already recorded by the entry's own handler;
    // without the filter it would be counted twice.
    s.coin->state().Complete += [&](eng::TrackEntry& e) {
        if (e.animationName() == "spin") completes.emplace_back("spin", s.now() - start);
    };
    EXPECT_EQ(s.coin->AnimationName(), "on");
    s.h.RunFor(0.45f);
    EXPECT_EQ(s.coin->AnimationName(), "on");
    EXPECT_TRUE(completes.empty());
    // Now at 0.55 s: "on" completed at 0.5 s and "spin" took over at the same moment.
    s.h.RunFor(0.1f);
    EXPECT_EQ(s.coin->AnimationName(), "spin");
    ASSERT_EQ(completes.size(), 1u);
    EXPECT_NEAR(completes[0].second, 0.5f, 1.f / 60 + 1e-4f);

    // Brings the total to about 2.11 s. Starting at 0.5 s, "spin" finishes its loops at 0.5 + 0.8
    // = 1.3 s and 1.3 + 0.8 = 2.1 s, which with the end of "on" makes three records.
    s.h.RunFor(0.5f + 1.6f - 0.55f + 0.01f);  // two loops of spin
    ASSERT_EQ(completes.size(), 3u);
    EXPECT_NEAR(completes[1].second, 1.3f, 1.f / 60 + 1e-4f);
    EXPECT_NEAR(completes[2].second, 2.1f, 1.f / 60 + 1e-4f);

    // Queued with delay 0 after a looping entry: at the end of its current loop.
    s.coin->state().AddAnimation(0, "get", false, 0);  // spin is 1.62 s in: its loop ends at 2.4 s
    // The third loop ends 0.5 + 2.4 = 2.9 s after the start. This run reaches about 2.81 s, still
    // in "spin", and the next 0.15 s crosses the end.
    s.h.RunFor(0.7f);
    EXPECT_EQ(s.coin->AnimationName(), "spin");
    s.h.RunFor(0.15f);
    EXPECT_EQ(s.coin->AnimationName(), "get");

    // Scaled time: paused at timeScale 0.
    eng::Time::set_timeScale(0);
    auto get = s.coin->state().GetCurrent(0);
    float t = get->trackTime();
    s.h.RunFor(1);
    // Compared exactly, not within a tolerance: at scale 0 the track must not move at all.
    EXPECT_EQ(get->trackTime(), t);
    eng::Time::set_timeScale(1);
}

TEST(SkeletonAnimation, EventsHandlersAndSwappingData) {
    Skeletons s;
    std::vector<std::string> seen;
    auto get = s.coin->state().SetAnimation(0, "get", false);
    get->Event += [&](eng::TrackEntry&, const eng::AnimationEventData& ev) { seen.push_back(ev.name); };
    // A completion handler may start the next animation on its own track.
    get->Complete += [&](eng::TrackEntry&) { s.coin->state().SetAnimation(0, "on", false); };
    s.h.RunFor(0.15f);
    EXPECT_TRUE(seen.empty());
    s.h.RunFor(0.1f);
    EXPECT_EQ(seen, std::vector<std::string>{"sparkle"});
    // The total is 0.55 s: "get" ended at 0.4 s and its handler started "on", which still has most
    // of its 0.5 s left.
    s.h.RunFor(0.3f);
    EXPECT_EQ(s.coin->AnimationName(), "on");
    EXPECT_EQ(seen.size(), 1u);

    s.coin->set_alpha(0.5f);
    EXPECT_EQ(s.coin->spriteName(), "coin");
    s.coin->state().ClearTrack(0);
    EXPECT_EQ(s.coin->AnimationName(), "");

    // Another skeleton: tracks and state handlers go, the starting animation plays.
    int stateCompletes = 0;
    s.coin->state().Complete += [&](eng::TrackEntry&) { ++stateCompletes; };
    s.coin->set_skeletonDataAsset({"Witch"});
    s.coin->set_loop(true);
    s.coin->set_AnimationName("wait");
    // Data, loop flag and animation name are all set first, so that this call finds them when it
    // rebuilds the state.
    s.coin->Initialize(true);
    EXPECT_EQ(s.coin->AnimationName(), "wait");
    EXPECT_TRUE(s.coin->state().GetCurrent(0)->loop());
    // One "wait" loop ends at 1.2 s, within this run, so a surviving state handler would have
    // raised the count.
    s.h.RunFor(1.3f);
    EXPECT_EQ(stateCompletes, 0);
}

TEST(SkeletonAnimation, MissingSkeletonOrAnimationIsAOneSecondPlaceholderLoggedOnce) {
    Skeletons s;
    int done = 0;
    s.coin->state().SetAnimation(0, "dance", false)->Complete += [&](eng::TrackEntry&) { ++done; };
    // A second track asks for the same absent name, which must not add another log line.
    s.coin->state().SetAnimation(1, "dance", false);
    EXPECT_EQ(s.h.CountLog("has no animation \"dance\""), 1);
    s.h.RunFor(0.9f);
    EXPECT_EQ(done, 0);
    s.h.RunFor(0.2f);
    EXPECT_EQ(done, 1);

    auto* other = eng::GameObject::Create("Ghost")->AddComponent<eng::SkeletonAnimation>();
    other->set_skeletonDataAsset({"Nobody"});
    other->Initialize(true);
    other->Initialize(true);
    EXPECT_EQ(s.h.CountLog("no skeleton \"Nobody\""), 1);
    auto e = other->state().SetAnimation(0, "walk", true);
    // The placeholder's length is 1 s, as for a missing animation in a known skeleton.
    EXPECT_EQ(e->animationEnd(), 1.f);
    EXPECT_EQ(other->state().SetAnimation(-1, "walk", true)->trackIndex(), -1);  // ignored, no crash
}

}  // namespace

namespace {

// "get" would send its event at 0.2 s and complete at 0.4 s. The event handler destroys the object
// first, so the later completion must never reach the state handler, although the run lasts 0.6 s.
TEST(SkeletonAnimation, HandlerMayDestroyItsObjectAtOnce) {
    Skeletons s;
    auto* obj = s.coin->gameObject();
    s.coin->state().SetAnimation(0, "get", false)->Event +=
        [&](eng::TrackEntry&, const eng::AnimationEventData&) { eng::DestroyImmediate(obj); };
    s.coin->state().Complete += [&](eng::TrackEntry&) { ADD_FAILURE() << "ran after its object went"; };
    s.h.RunFor(0.6f);
    EXPECT_EQ(eng::GameObject::Find("CoinAni"), nullptr);
}

TEST(SkeletonAnimation, OnceHandlerRunsAtTheFirstLoopEndOnlyAndLeavesTheOthers) {
    Skeletons s;
    auto spin = s.coin->state().SetAnimation(0, "spin", true);
    int once = 0, every = 0;
    spin->Complete.AddOnce([&](eng::TrackEntry&) { ++once; });
    spin->Complete += [&](eng::TrackEntry&) { ++every; };
    // A second once-handler added from inside the first run waits for the next loop end.
    spin->Complete.AddOnce(
        [&](eng::TrackEntry& e) { e.Complete.AddOnce([&](eng::TrackEntry&) { once += 10; }); });
    // Three loops of 0.8 s. The first end adds 1 and queues the inner handler, the second adds 10,
    // and the third finds no once-handler left, giving 11; only the repeating handler remains in
    // the list.
    s.h.RunFor(0.8f * 3 + 0.05f);
    EXPECT_EQ(every, 3);
    EXPECT_EQ(once, 11);
    EXPECT_EQ(spin->Complete.size(), 1u);
}

}  // namespace
