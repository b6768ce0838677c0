/*
 * Runs the engine without a window through HeadlessDriver and checks how many frames a run takes,
 * when it draws and when its hooks are called. Run turns a length in seconds into frames at 60 per
 * second and returns the number it ran. Screenshot path, hooks, stop condition and drawing mode
 * are set beforehand through static calls and shape the runs that follow.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/HeadlessDriver.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/test/Harness.h"

using namespace eng;

TEST(HeadlessDriverTest, ScreenshotIsTheLastFrame) {
    test::Harness h;
    auto* cam = GameObject::Create("Main Camera");
    cam->set_tag("MainCamera");
    cam->AddComponent<Camera>();
    GameObject::Create("Ball")->AddComponent<SpriteRenderer>("ball");
    auto path = h.dataDir() / "last.png";
    HeadlessDriver::SetScreenshotPath(path);
    // 0.5 s at 60 frames per second is 30 frames.
    EXPECT_EQ(HeadlessDriver::Run(h.engine(), 0.5f), 30u);
    HeadlessDriver::SetScreenshotPath({});
    EXPECT_TRUE(HeadlessDriver::screenshotWritten());
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(h.CountLog("Screenshot written"), 1);  // drawn once, at the end
}

namespace {
// Counts the frames that drew it.
class DrawCounter : public Drawable {
  public:
    void Draw(DrawContext&) override { ++draws; }
    int draws = 0;
};
}  // namespace

TEST(HeadlessDriverTest, DrawEveryFrameDrawsEachFrameAndHooksRunBeforeIt) {
    test::Harness h;
    auto* cam = GameObject::Create("Main Camera");
    cam->AddComponent<Camera>();
    auto* counter = GameObject::Create("Counter")->AddComponent<DrawCounter>();
    std::vector<std::string> order;
    // Puts the draw count into the entry, which shows whether the hook ran before or after that
    // frame's drawing.
    HeadlessDriver::SetFrameHook([&] { order.push_back("hook" + std::to_string(counter->draws)); });
    HeadlessDriver::AddFrameHook([&] { order.push_back("more"); });
    HeadlessDriver::SetDrawEveryFrame(true);
    EXPECT_EQ(HeadlessDriver::Run(h.engine(), 0.1f), 6u);
    EXPECT_EQ(counter->draws, 6);
    // Six frames with two hooks each, in the order they were added. Index 10 is the first hook of
    // the sixth frame, when five draws are done.
    ASSERT_EQ(order.size(), 12u);
    EXPECT_EQ(order[0], "hook0");
    EXPECT_EQ(order[1], "more");
    EXPECT_EQ(order[10], "hook5");
}

TEST(HeadlessDriverTest, StopConditionEndsTheRunBeforeTheNextFrame) {
    test::Harness h;
    int frames = 0;
    HeadlessDriver::SetFrameHook([&] { ++frames; });
    HeadlessDriver::SetStopWhen([&] { return frames == 7; });
    // Without the condition, 60 s would be 3600 frames.
    EXPECT_EQ(HeadlessDriver::Run(h.engine(), 60), 7u);
    EXPECT_EQ(frames, 7);
    // Without a stop condition a run goes its full time; without drawing, nothing draws.
    HeadlessDriver::SetStopWhen(nullptr);
    auto* counter = GameObject::Create("Counter")->AddComponent<DrawCounter>();
    GameObject::Create("Main Camera")->AddComponent<Camera>();
    EXPECT_EQ(HeadlessDriver::Run(h.engine(), 0.05f), 3u);
    EXPECT_EQ(counter->draws, 0);
}
