/*
 * Checks that buttons and toggles stay within the screen, once by geometry and once by drawn
 * pixels. The first test goes through the login screen and four loaded scenes and projects the
 * collider corners of their controls through the camera of each control's layer. The second draws
 * the game screen and counts pixels of the button colour near the right-hand corners and along the
 * frame's edges.
 */
#include <gtest/gtest.h>

#include <string>

#include "../play/PlayTestSupport.h"
#include "../screens/FrontendTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UIWidget.h"
#include "tests/game/GameHarness.h"
#include "tests/game/ScreenshotSupport.h"

namespace {

// Every button and toggle of the scene, shown or not, whose touch area reaches past the design screen.
std::vector<std::string> ControlsOffScreen() {
    std::vector<std::string> out;
    auto check = [&out](eng::Component* c) {
        eng::GameObject* go = c->gameObject();
        auto* col = go->GetComponent<eng::BoxCollider>();
        eng::UICamera* cam = eng::UICamera::FindCameraForLayer(go->layer());
        // A control without a collider, or on a layer that has no camera, is skipped and so cannot
        // fail the test.
        if (!col || !cam) return;
        for (const eng::Vector3& corner : eng::UIWidget::CornersOf(*go->transform(), col->localRect())) {
            eng::Vector2 s = cam->WorldToScreen(corner);
            // Half a pixel of slack absorbs rounding: a corner at -0.4 passes, one at -0.6 is
            // reported. The return after the first bad corner keeps it to one entry per control.
            if (s.x < -0.5f || s.y < -0.5f || s.x > eng::Camera::pixelWidth() + 0.5f ||
                s.y > eng::Camera::pixelHeight() + 0.5f) {
                out.push_back(go->name() + " at " + std::to_string(s.x) + "," + std::to_string(s.y));
                return;
            }
        }
    };
    for (auto* b : eng::FindObjectsOfType<eng::UIButton>(true))
        check(b);
    for (auto* t : eng::FindObjectsOfType<eng::UIToggle>(true))
        check(t);
    return out;
}

TEST(ControlsOnScreen, EveryControlOfEveryScreenLiesInsideTheDesignScreen) {
    GameHarness h{eng::test::Harness::Options{.debug = true}};
    fetest::NewPlayer(h);
    EXPECT_EQ(ControlsOffScreen(), std::vector<std::string>{}) << "Login";
    for (const char* scene : {"Main", "Credit", "Stage", "Play"}) {
        h.LoadScene(scene);
        h.RunFor(1.f);
        EXPECT_EQ(ControlsOffScreen(), std::vector<std::string>{}) << scene;
    }
}

// The "button" sprite's yellow.
bool ButtonYellow(const uint8_t* p) {
    return p[0] > 230 && p[1] > 190 && p[1] < 235 && p[2] < 110;
}

// The game screen as drawn: the corner buttons show whole, and no button reaches an edge of the frame.
TEST(ControlsOnScreen, TheGameScreensCornerButtonsStandClearOfItsEdges) {
    PlayScene s;
    eng::Image img;
    ASSERT_TRUE(screenshot::Draw(s.h, img));
    // Four bytes per pixel, row by row: in a picture 100 wide, pixel (2, 1) starts at byte (100 +
    // 2) * 4 = 408. The cast widens the product before it can overflow an int.
    auto px = [&](int x, int y) { return &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4]; };
    // A width of 1200 gives a band of 10 pixels; below 240 the minimum of 2 applies.
    const int band = std::max(2, img.width / 120);
    int edge = 0, topRight = 0, bottomRight = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            if (!ButtonYellow(px(x, y))) continue;
            const bool right = x > img.width * 3 / 4;
            // Each condition adds 0 or 1. In a 1280 by 720 picture the upper area is x above 960
            // with y below 90, the lower one y above 630.
            topRight += right && y < img.height / 8;
            bottomRight += right && y > img.height * 7 / 8;
            edge += x < band || y < band || x >= img.width - band || y >= img.height - band;
        }
    EXPECT_GT(topRight, 1000) << "the pause button";
    EXPECT_GT(bottomRight, 1000) << "the return button";
    EXPECT_EQ(edge, 0) << "button pixels along the frame's edges";
    ASSERT_TRUE(screenshot::Write(s.h, "play_corners"));
}

}  // namespace
