/*
 * Loads the demo scene, taps its button, lets the ball bounce, then draws a frame offscreen and
 * samples pixels to prove that the widgets appear where they should. Positions are given in world
 * units and turned into image offsets by a helper, and colours are compared with some tolerance.
 * The renderer is swapped in only after the simulation checks, just before the frame that is read
 * back.
 */
#include "app/DemoScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/test/Harness.h"
#include "engine/ui/UILabel.h"

namespace eng {
namespace {

// Pixel at world point (x, y) of the design screen (camera at the origin), as RGBA.
const uint8_t* PixelAtWorld(const Image& img, int x, int y) {
    // Moves the origin from the centre to the bottom left of a 720 x 1280 image; rows are stored
    // top first, so y is flipped. World (0, 0) becomes column 360, row 1279 - 640 = 639. x must
    // stay within -360..359 and y within -640..639, and the pointer is valid only while the image
    // lives.
    int sx = x + 360, syUp = y + 640;
    return &img.rgba[(static_cast<size_t>(img.height - 1 - syUp) * img.width + sx) * 4];
}

// Accepts a difference of up to 23 out of 255 in each of red, green and blue; alpha is not
// compared.
bool Near(const uint8_t* p, const char* hex) {
    Color c = Color::FromHex(hex);
    auto close = [](uint8_t v, float f) {
        return std::abs(static_cast<int>(v) - static_cast<int>(f * 255)) < 24;
    };
    return close(p[0], c.r) && close(p[1], c.g) && close(p[2], c.b);
}

TEST(DemoSceneTest, ScreenshotShowsTheWidgetsClippedListAndBall) {
    test::Harness h;
    DemoScene::Register();
    h.LoadScene("Demo");
    h.Tap("UI Root/Button");
    EXPECT_EQ(h.Find("UI Root/Clicks")->GetComponent<UILabel>()->text(), "Clicks: 1");
    GameObject* ball = h.Find("Ball");
    Vector3 start = ball->transform()->position();
    h.RunFor(2);
    // The ball flew and bounced, and stayed inside its box.
    Vector3 now = ball->transform()->position();
    EXPECT_GT(Vector3::Distance(start, now), 10);
    EXPECT_LT(std::fabs(now.x), 350);
    EXPECT_LT(std::fabs(now.y + 500), 120);
    // Bouncing must keep the speed: the length of (420, 310) is about 522, and 5 either way is
    // allowed.
    EXPECT_NEAR(ball->GetComponent<Rigidbody2D>()->velocity().magnitude(), Vector2(420, 310).magnitude(), 5);
    RenderModule& rm = *RenderModule::Current();
    rm.SetRenderer(std::make_unique<OffscreenRenderer>());
    // Draws a frame with the new renderer, so that there is something to read back.
    h.Step();
    Image img;
    ASSERT_TRUE(rm.renderer().ReadPixels(img));
    ASSERT_EQ(img.width, 720);
    EXPECT_TRUE(Near(PixelAtWorld(img, 100, 370), "#F29E4C")) << "button";
    EXPECT_TRUE(Near(PixelAtWorld(img, -200, 60), "#F25C78")) << "bar, filled part";
    EXPECT_TRUE(Near(PixelAtWorld(img, 200, 60), "#1C1830")) << "bar, empty part";
    EXPECT_TRUE(Near(PixelAtWorld(img, -250, -90), "#8C7AE6")) << "list item in view";
    EXPECT_TRUE(Near(PixelAtWorld(img, -250, -380), "#2B2340")) << "list item clipped away";
    int lit = 0;  // the Hangul greeting
    for (int y = 440; y < 480; ++y)
        for (int x = -250; x < 250; ++x)
            lit += PixelAtWorld(img, x, y)[0] > 200;
    // Counts bright red-channel values in a 500 x 40 strip, so it shows that text was drawn, not
    // which glyphs.
    EXPECT_GT(lit, 300);

    auto path = h.dataDir() / "demo.png";
    ASSERT_TRUE(rm.WriteScreenshot(path));
    EXPECT_GT(std::filesystem::file_size(path), 720u * 1280u * 4u);
    // When the variable is set, its value is the destination path, and a file already there is
    // replaced.
    if (const char* keep = std::getenv("MELLOW_KEEP_SCREENSHOT"))
        std::filesystem::copy_file(path, keep, std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
}  // namespace eng
