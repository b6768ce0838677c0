#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>

#include "FrontendTestSupport.h"
#include "data/CharInfoData.h"
#include "data/DataMgr.h"
#include "engine/render/Image.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderModule.h"
#include "save/UserData.h"
#include "tests/game/GameHarness.h"

namespace {

// Distinct colours in a coarse sample of the frame: a screen that drew nothing but its background has one
// or two.
int Colours(const eng::Image& img) {
    std::set<uint32_t> seen;
    for (int y = 0; y < img.height; y += 16)
        for (int x = 0; x < img.width; x += 16) {
            const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
            seen.insert((p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4));
        }
    return static_cast<int>(seen.size());
}

void Shoot(eng::test::Harness& h, const std::string& name) {
    eng::RenderModule& rm = *eng::RenderModule::Current();
    rm.SetRenderer(std::make_unique<eng::OffscreenRenderer>());
    h.Step();
    eng::Image img;
    ASSERT_TRUE(rm.renderer().ReadPixels(img));
    EXPECT_GT(Colours(img), 12) << name;
    EXPECT_FALSE(h.HasLog("Sprite not in the art manifest")) << name;
    auto path = h.dataDir() / (name + ".png");
    ASSERT_TRUE(rm.WriteScreenshot(path));
    if (const char* keep = std::getenv("MELLOW_KEEP_SCREENSHOT"))
        std::filesystem::copy_file(path, std::string(keep) + "-" + name + ".png",
                                   std::filesystem::copy_options::overwrite_existing);
    rm.SetRenderer(std::make_unique<eng::NullRenderer>());  // the frames after it need no drawing
}

TEST(FrontendScreenshotTest, LoginAndMainDrawEveryPartFromTheArt) {
    GameHarness h{eng::test::Harness::Options{.systemLanguage = "Korean"}};
    fetest::NewPlayer(h);
    Shoot(h, "login");

    const CharInfoDataClass* row = nullptr;
    for (const auto& r : DataMgr::Instance()->DataCharInfo->rootData.CharInfoClass.ListCharInfoData)
        if (!row && r.grade == "Savory") row = &r;
    ASSERT_TRUE(row);
    cTabCharList decks = UserData::TabCharList();
    UserChar c;
    c.CharData = *row;
    c.CharLevel = 2;
    c.CharCurrentExp = 1;
    decks.TabUserChar1[0].cUserChar = c;
    UserData::set_TabCharList(decks);
    UserData::set_UserLevel(4);
    UserData::set_Coin(12500);
    UserData::set_JellyBean(320);
    UserData::set_StartStage("Sugar");
    h.LoadScene("Main");
    h.RunFor(1.5f);  // past the fade-in
    Shoot(h, "main");
}

TEST(FrontendScreenshotTest, ModeListDrawsItsRowsAndTotalFromTheArt) {
    GameHarness h;
    fetest::NewPlayer(h);
    cStageMode modes = UserData::StageMode();
    const int32_t bests[] = {64, 21, 0, 0, 0};
    for (size_t i = 0; i < modes.listStageMode.size() && i < 5; ++i)
        modes.listStageMode[i].StageBestLevel = bests[i];
    UserData::set_StageMode(modes);
    UserData::set_StartStage("Sugar");
    UserData::set_Coin(4200);
    UserData::set_JellyBean(35);
    h.LoadScene("Stage");
    h.RunFor(0.5f);
    Shoot(h, "stage");
}

TEST(FrontendScreenshotTest, OptionsDrawTheirSettingsHelpAndLanguageQuestion) {
    GameHarness h;
    fetest::NewPlayer(h);
    h.LoadScene("Main");
    h.RunFor(1.5f);
    h.Tap("UI Root/Start/OptionButton");
    h.RunFor(0.3f);
    Shoot(h, "options-settings");
    h.Tap("UI Root/OptionPopUp/TabBar/Tab5");
    Shoot(h, "options-help");
    h.Tap("UI Root/OptionPopUp/Body/TabTuto/BtnBlock");
    Shoot(h, "options-help-page");
    for (int page = 1; page <= 8; ++page)
        h.Tap("UI Root/OptionPopUp/Body/TabTuto/OptionTutoBlock/Page" + std::to_string(page) + "/NextButton");
    h.Tap("UI Root/OptionPopUp/TabBar/Tab1");
    h.Tap("UI Root/OptionPopUp/Body/TabSetting/LanguageRow/LanguageButton");
    Shoot(h, "options-language");
    h.Tap("UI Root/OptionPopUp/LanguagePopUp/Korean");
    Shoot(h, "options-language-question");
}

}  // namespace
