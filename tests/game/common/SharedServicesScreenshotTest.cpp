/*
 * Draws the toast and the currency bar into an image once per language and counts bright pixels
 * where their text should be. Tables, user data and language are set before the scene is built,
 * because the toast's text and the coin amount depend on them.
 */
#include <gtest/gtest.h>

#include "common/ComMethod.h"
#include "common/LanguageMgr.h"
#include "data/DataMgr.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "save/UserData.h"
#include "scenes/CommonTemplates.h"
#include "tests/game/GameHarness.h"
#include "tests/game/ScreenshotSupport.h"

namespace {

// x and y are measured from the middle of the view with y upward, while image rows run from the
// top: in an image 1280 high, y 580 gives syUp 1220 and row 59. Callers must pass a point inside
// the image.
const uint8_t* PixelAtWorld(const eng::Image& img, int x, int y) {
    int sx = x + 360, syUp = y + 640;
    return &img.rgba[(static_cast<size_t>(img.height - 1 - syUp) * img.width + sx) * 4];
}

// Both ranges leave out their end. Blue is not tested, so white and yellow text both count.
int BrightPixels(const eng::Image& img, int x0, int x1, int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            n += PixelAtWorld(img, x, y)[0] > 200 && PixelAtWorld(img, x, y)[1] > 180;
    return n;
}

class ToastAndBarScreenshot : public testing::TestWithParam<const char*> {};

TEST_P(ToastAndBarScreenshot, ShowsTheToastAndTheCurrencyBar) {
    GameHarness h;
    DataMgr* d = DataMgr::CreateWithReaders();
    ASSERT_TRUE(d->LoadData()) << d->LoadError();
    UserData::Instance()->LoadData();
    UserData::CreateUserData();
    UserData::set_Language(GetParam());
    UserData::set_Coin(1234567);
    UserData::set_JellyBean(250);

    h.engine().BeginBuild();  // as a scene builder would: the bar starts once it is wired
    eng::GameObject* cam = eng::GameObject::Create("Main Camera");
    cam->AddComponent<eng::Camera>()->set_backgroundColor(eng::Color::FromHex("#2A1E33"));
    cam->AddComponent<eng::UICamera>();
    eng::GameObject* root = eng::GameObject::Create("UI Root");
    root->AddComponent<eng::UIRoot>();
    root->AddComponent<eng::UIPanel>();
    BuildCurrencyBar(root, {0, 580});
    h.engine().EndBuild();
    auto text = LanguageMgr::Instance()->GetLanguage("NotEnough_Coin");
    ASSERT_TRUE(text);
    ComMethod::Instance()->CreateBasePopUp(*text);
    eng::GameObject* toast = h.Find("UIMessagePopUp");
    ASSERT_NE(toast, nullptr);
    toast->transform()->SetParent(root->transform(), false);
    h.Step();

    eng::Image img;
    ASSERT_TRUE(screenshot::Draw(h, img));
    EXPECT_GT(BrightPixels(img, -250, 250, -30, 30), 200) << "the toast's text";
    EXPECT_GT(BrightPixels(img, 60, 240, 560, 600), 50) << "the coin amount";

    // The two pixel counts do not stop the test, so the picture is written even when one falls
    // short.
    ASSERT_TRUE(screenshot::Write(h, "toast", GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Languages, ToastAndBarScreenshot, testing::Values("KOR", "ENG"));

}  // namespace
