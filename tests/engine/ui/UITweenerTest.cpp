/*
 * Runs alpha and position tweens in simulated time and checks the values they write, when they
 * finish and how often. The first test takes one tween forward after a delay and then back; the
 * second starts tweens through Begin.
 */
#include "engine/ui/UITweener.h"

#include "UITestSupport.h"
#include "engine/core/Time.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"

namespace eng::uitest {
namespace {

using UITweenerTest = UIFixture;

TEST_F(UITweenerTest, PlaysForwardAndBackWithDelayAndFinishesOnce) {
    GameObject* go = Make("Fade", root, {0, 0});
    UISprite* s = Sprite(go, 100, 100, 1);
    auto* ta = go->AddComponent<TweenAlpha>();
    ta->from = 0;
    ta->to = 1;
    ta->duration = 0.5f;
    ta->delay = 0.25f;
    int finished = 0;
    EventDelegate::Add(ta->onFinished, EventDelegate(ta, "Done", [&] { ++finished; }));
    ta->ResetToBeginning();
    EXPECT_FLOAT_EQ(s->alpha(), 0);
    ta->PlayForward();
    h.RunFor(0.2f);
    EXPECT_FLOAT_EQ(s->alpha(), 0);  // still in its delay
    h.RunFor(0.3f);
    // By now 0.5 s have run: 0.25 of delay and 0.25 of the 0.5 duration, so alpha is near half.
    // The next 0.3 passes the end at 0.75.
    EXPECT_NEAR(s->alpha(), 0.5f, 0.06f);
    h.RunFor(0.3f);
    EXPECT_FLOAT_EQ(s->alpha(), 1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(ta->enabled());

    // Paused game time does not hold interface tweens back.
    Time::set_timeScale(0);
    ta->delay = 0;
    ta->PlayReverse();
    h.RunFor(0.6f);
    EXPECT_FLOAT_EQ(s->alpha(), 0);
    EXPECT_EQ(finished, 2);
    // The time scale is static, so it is put back by hand.
    Time::set_timeScale(1);
}

TEST_F(UITweenerTest, BeginTweensFromTheCurrentValue) {
    GameObject* go = Make("Mover", root, {10, 20});
    auto* tp = TweenPosition::Begin(go, 0.5f, {110, 20, 0});
    EXPECT_EQ(tp->from, (Vector3{10, 20, 0}));
    h.RunFor(1);
    EXPECT_EQ(go->transform()->localPosition(), (Vector3{110, 20, 0}));
    TweenPosition::Begin(go, 0, {0, 0, 0});  // no duration: at once
    EXPECT_EQ(go->transform()->localPosition(), (Vector3{0, 0, 0}));
}

}  // namespace
}  // namespace eng::uitest
