#include <gtest/gtest.h>

#include "../EndTestSupport.h"
#include "engine/render/RenderModule.h"
#include "tests/game/ScreenshotSupport.h"

using endtest::EndScene;

namespace {

// Pixels of the panel's colour (dark violet) within a box of the design screen, y up from the centre.
int PanelPixels(const eng::Image& img, int x0, int x1, int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const int sx = x * img.width / 720 + img.width / 2, sy = img.height / 2 - y * img.height / 1280;
            const uint8_t* p = &img.rgba[(static_cast<size_t>(sy) * img.width + sx) * 4];
            n += p[0] > 40 && p[0] < 90 && p[2] > 60 && p[2] < 110 && p[1] < 70;
        }
    return n;
}

}  // namespace

// The results panel over the board, with the deck under it.
TEST(ResultsScreenshot, ShowsThePanelOverTheBoard) {
    EndScene s;
    s.SetDeck(endtest::Deck({2, 1, 20, 21}));
    s.Start();
    s.gm()->GameLevel = 14;
    s.ui()->SetScore(14);
    s.BlockOnTheBottomLine();
    s.mode()->GameOverCheck();
    ASSERT_TRUE(s.h.RunUntil([&] { return !s.panel()->TouchBlock->activeSelf(); }, 600));
    s.h.RunFor(1.f);

    eng::Image img;
    ASSERT_TRUE(screenshot::Draw(s.h, img));
    EXPECT_GT(PanelPixels(img, -280, 280, -380, 450), 20000) << "the panel body";
    ASSERT_TRUE(screenshot::Write(s.h, "results"));
}

// The panel and its pop-ups hide the board under them, and the SHOT button's toast shows over the panel.
TEST(ResultsScreenshot, ThePanelIsOpaqueAndTheShotToastAboveIt) {
    EndScene s;
    for (const char* sprite : {"result_panel", "result_popup"})
        EXPECT_EQ(eng::RenderModule::Current()->art().Find(sprite).color.a, 1.f) << sprite;
    s.Start();
    s.gm()->GameLevel = 3;
    s.BlockOnTheBottomLine();
    s.mode()->GameOverCheck();
    ASSERT_TRUE(s.h.RunUntil([&] { return !s.panel()->TouchBlock->activeSelf(); }, 900));
    s.h.Tap("GameResult/CaptureButton");
    eng::GameObject* toast = s.h.Find("UIMessagePopUp");
    ASSERT_TRUE(toast);
    eng::Image img;
    ASSERT_TRUE(screenshot::Draw(s.h, img));
    ASSERT_TRUE(screenshot::Write(s.h, "results-shot-toast"));
    EXPECT_EQ(toast->layer(), s.panel()->gameObject()->layer());
    // The toast's white message in the middle of the panel, where the panel itself writes nothing.
    EXPECT_GT(screenshot::PixelsOf(img, {255, 255, 255}, -200, 200, -20, 20, 40), 300) << "the toast's text";
}
