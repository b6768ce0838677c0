/*
 * Checks the camera's conversions between screen, viewport and world, how the main camera and the
 * camera of a layer are chosen, and how a window of another shape maps to the 720 x 1280 design
 * screen. The conversion cases run in both directions, so one row covers a function and its
 * inverse.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/test/Harness.h"

using namespace eng;

namespace {

void ExpectNear(Vector3 got, Vector3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.z, want.z, 1e-3f);
}

class CameraTest : public ::testing::Test {
  protected:
    test::Harness h;
};

TEST_F(CameraTest, ConversionsTable) {
    struct Case {
        Vector3 camPos;
        float size;
        float rot;
        Vector3 screen;
        Vector3 world;
    };
    // The orthographic size is half the visible height, so a pixel is size / 640 units. With size
    // 320, screen (540, 960) lies (180, 320) from the centre, which gives world (90, 160). Screen
    // z is the distance in front of the camera: -800 + 800 = 0 in the fourth row.
    const Case cases[] = {
        {{0, 0, -10}, 640, 0, {360, 640, 10}, {0, 0, 0}},            // centre, 1:1
        {{0, 0, -10}, 640, 0, {0, 0, 10}, {-360, -640, 0}},          // bottom left corner
        {{0, 0, -10}, 640, 0, {720, 1280, 0}, {360, 640, -10}},      // top right, z at the camera
        {{100, -50, -800}, 640, 0, {360, 640, 800}, {100, -50, 0}},  // a moved camera
        {{0, 0, 0}, 1, 0, {720, 640, 0}, {0.5625f, 0, 0}},           // a unit-size interface camera
        {{0, 0, 0}, 320, 0, {540, 960, 0}, {90, 160, 0}},            // zoomed in twice
        {{0, 0, 0}, 640, 90, {720, 640, 0}, {0, 360, 0}},            // turned a quarter
    };
    for (const auto& c : cases) {
        auto* go = GameObject::Create("Cam");
        auto* cam = go->AddComponent<Camera>();
        go->transform()->set_position(c.camPos);
        go->transform()->set_rotationZ(c.rot);
        cam->set_orthographicSize(c.size);
        ExpectNear(cam->ScreenToWorldPoint(c.screen), c.world);
        ExpectNear(cam->WorldToScreenPoint(c.world), c.screen);
        Vector3 vp = Camera::ScreenToViewportPoint(c.screen);
        ExpectNear(cam->ViewportToWorldPoint(vp), c.world);
        ExpectNear(cam->WorldToViewportPoint(c.world), vp);
        DestroyImmediate(go);
    }
}

TEST_F(CameraTest, MainCameraAndLayers) {
    EXPECT_EQ(Camera::main(), nullptr);
    auto* ui = GameObject::Create("UI Camera")->AddComponent<Camera>();
    ui->set_depth(5);
    ui->set_cullingMask(1 << 5);
    EXPECT_EQ(Camera::main(), ui);  // no tagged camera: the lowest
    auto* game = GameObject::Create("Main Camera")->AddComponent<Camera>();
    // The tag wins over creation order: ui was made first and was the main camera until now.
    game->gameObject()->set_tag("MainCamera");
    game->set_cullingMask(~(1 << 5));
    EXPECT_EQ(Camera::main(), game);
    EXPECT_EQ(Camera::FindCameraForLayer(5), ui);
    EXPECT_EQ(Camera::FindCameraForLayer(0), game);
    auto all = Camera::allCameras();
    ASSERT_EQ(all.size(), 2u);
    // The list goes by depth, not creation: ui has depth 5 and comes last.
    EXPECT_EQ(all[0], game);
    game->set_enabled(false);
    EXPECT_EQ(Camera::main(), ui);
    // A disabled camera is not considered, and ui's mask holds layer 5 only, so nothing shows
    // layer 0.
    EXPECT_EQ(Camera::FindCameraForLayer(0), nullptr);
}

TEST(ScreenTest, WindowLetterboxMapsToDesignScreen) {
    // A wide window: bars left and right.
    auto lb = Screen::LetterboxFor(1000, 640);
    // The height decides: 640 / 1280 = 0.5. The picture is then 720 * 0.5 = 360 wide, leaving
    // (1000 - 360) / 2 = 320 on each side.
    EXPECT_FLOAT_EQ(lb.scale, 0.5f);
    EXPECT_FLOAT_EQ(lb.x, 320);
    EXPECT_FLOAT_EQ(lb.y, 0);
    // Window y runs down and screen y runs up, so the window's bottom row is screen y 0.
    EXPECT_EQ(Screen::WindowToScreen({320, 640}, 1000, 640), Vector2(0, 0));
    EXPECT_EQ(Screen::WindowToScreen({500, 320}, 1000, 640), Vector2(360, 640));
    EXPECT_EQ(Screen::WindowToScreen({10, 0}, 1000, 640), Vector2(0, 1280));  // in the bar: clamped
}

}  // namespace
