#include <gtest/gtest.h>

#include <filesystem>

#include "engine/app/HeadlessDriver.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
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
    EXPECT_EQ(HeadlessDriver::Run(h.engine(), 0.5f), 30u);
    HeadlessDriver::SetScreenshotPath({});
    EXPECT_TRUE(HeadlessDriver::screenshotWritten());
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(h.CountLog("Screenshot written"), 1);  // drawn once, at the end
}
