/*
 * Plays clips through an Animator on simulated time and checks when their events fire. A small
 * JSON controller goes into the animation library, objects are built inside a harness engine, and
 * RunFor moves the clock that the callbacks read. Events are observed in two ways: through a
 * handler set for one name, and through a receiver component on the same object. The last test
 * inspects the library as the harness leaves it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationModule.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/test/Harness.h"

namespace {

// "Gone" sits at 0.5 s, exactly the length of "break", so an event on a clip's last instant is
// covered too.
constexpr const char* kAnimators = R"({
  "Bar": {"default": "idle",
          "clips": {"idle": {"duration": 1.0, "loop": true},
                    "break": {"duration": 0.5, "events": [{"time": 0.3, "name": "Crack"},
                                                          {"time": 0.5, "name": "Gone"}]}},
          "triggers": {"DestroyChoco": "break"}}
})";

class BarCtrl : public eng::Component, public eng::AnimationEventReceiver {
  public:
    std::vector<std::pair<std::string, float>> calls;
    // Claims "Gone" alone; for another name it returns false and records nothing.
    bool OnAnimationEvent(const std::string& name) override {
        if (name != "Gone") return false;
        calls.emplace_back(name, eng::Time::time());
        return true;
    }
};

TEST(Animator, TriggerPlaysItsClipAndFiresEventsAtTheirTimes) {
    eng::test::Harness h;
    eng::AnimationModule::Get().library().LoadAnimators(kAnimators, "test animators");
    auto* obj = eng::GameObject::Create("ChocoBar");
    auto* ctrl = obj->AddComponent<BarCtrl>();
    auto* anim = obj->AddComponent<eng::Animator>();
    anim->set_controller("Bar");
    EXPECT_EQ(anim->currentClip(), "idle");

    std::vector<float> cracks;
    anim->SetEventHandler("Crack", [&] { cracks.push_back(eng::Time::time()); });
    float start = eng::Time::time();
    anim->SetTrigger("DestroyChoco");
    EXPECT_EQ(anim->currentClip(), "break");
    // 0.28 s stops short of "Crack" at 0.3 s; the next 0.05 s brings the total to 0.33 s and
    // passes it.
    h.RunFor(0.28f);
    EXPECT_TRUE(cracks.empty());
    h.RunFor(0.05f);
    ASSERT_EQ(cracks.size(), 1u);
    // The slack is one frame of 1/60 s plus rounding, because time moves in whole frames.
    EXPECT_NEAR(cracks[0] - start, 0.3f, 1.f / 60 + 1e-4f);
    EXPECT_TRUE(ctrl->calls.empty());
    h.RunFor(0.2f);
    ASSERT_EQ(ctrl->calls.size(), 1u);
    EXPECT_NEAR(ctrl->calls[0].second - start, 0.5f, 1.f / 60 + 1e-4f);
    EXPECT_EQ(anim->currentClip(), "idle") << "back to the default clip";
    h.RunFor(1);
    EXPECT_EQ(cracks.size(), 1u);

    // A trigger the controller lacks: logged once, a 1 s placeholder.
    anim->SetTrigger("Dance");
    anim->SetTrigger("Dance");
    EXPECT_EQ(h.CountLog("has no trigger \"Dance\""), 1);
    EXPECT_EQ(anim->currentClip(), "Dance");
    h.RunFor(1.05f);
    EXPECT_EQ(anim->currentClip(), "idle");

    // A handler may destroy the object at once.
    auto* gone = eng::GameObject::Create("Gone");
    auto* goneAnim = gone->AddComponent<eng::Animator>();
    goneAnim->set_controller("Bar");
    goneAnim->SetEventHandler("Crack", [gone] { eng::DestroyImmediate(gone); });
    goneAnim->SetTrigger("DestroyChoco");
    // Long enough to pass "Gone" at 0.5 s as well, so the animator is also exercised after its
    // object went at 0.3 s.
    h.RunFor(0.6f);
    EXPECT_EQ(eng::GameObject::Find("Gone"), nullptr);

    // Switched off mid-clip: its events never fire.
    anim->SetTrigger("DestroyChoco");
    obj->SetActive(false);
    h.RunFor(1);
    obj->SetActive(true);
    h.RunFor(1);
    EXPECT_EQ(cracks.size(), 1u);
}

}  // namespace

namespace {

TEST(AnimationManifests, ShippedManifestsLoadCleanly) {
    eng::test::Harness h;
    auto& lib = eng::AnimationModule::Get().library();
    EXPECT_NE(lib.FindSkeleton("Coin"), nullptr);
    EXPECT_NE(lib.FindAnimator("ChocolateBar"), nullptr);
    // A log line containing "Animation:" counts as a loading problem and is printed with the
    // failure.
    for (auto& line : h.logLines())
        EXPECT_EQ(line.find("Animation:"), std::string::npos) << line;
}

}  // namespace
