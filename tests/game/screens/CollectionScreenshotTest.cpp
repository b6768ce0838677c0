#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "FrontendTestSupport.h"
#include "engine/render/Image.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/UIToggle.h"
#include "save/UserData.h"
#include "screens/CollectionCharItem.h"
#include "screens/InfoPopUpMgr.h"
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
    rm.SetRenderer(std::make_unique<eng::NullRenderer>());
}

void SetState(const std::string& key, const std::string& state, int32_t level) {
    cCharList list = UserData::CharList();
    for (auto& c : list.ListChar)
        if (c.CharData && c.CharData->CharName_Reference == key) {
            c.strCharType = state;
            c.CharLevel = level;
        }
    UserData::set_CharList(list);
}

void Open(GameHarness& h) {
    UserData::Instance()->data().Charlist = UserData::CharList().ListChar;
    h.LoadScene("Collection");
}

TEST(CollectionScreenshot, TheFirstVisitShowsItsFirstGuidePanel) {
    GameHarness h;
    fetest::NewPlayer(h);
    TutorialClass t = UserData::Tutorial();
    t.bTutoCollection = false;
    UserData::set_Tutorial(t);
    Open(h);
    h.RunFor(0.6f);
    Shoot(h, "collection-first-visit");
}

TEST(CollectionScreenshot, TheDecksAndTheListShowTheirCharactersAndLockCovers) {
    GameHarness h{eng::test::Harness::Options{.systemLanguage = "Korean"}};
    fetest::NewPlayer(h);
    SetState("CharName_Eclair", UserChar::stGet, 4);
    SetState("CharName_Pretzel", UserChar::stGet, 10);
    cTabCharList decks = UserData::TabCharList();
    for (const UserChar& c : UserData::CharList().ListChar)
        if (c.CharData && c.CharData->CharName_Reference == "CharName_Eclair")
            decks.TabUserChar1[0].cUserChar = c;
    UserData::set_TabCharList(decks);
    Open(h);
    h.RunFor(0.5f);
    // The deck character selected: its frame lights up and its leave button shows.
    auto* item = h.Find("UI Root/Decks/Deck1/Slot0")->GetComponentInChildren<CollectionCharItem>(false);
    ASSERT_TRUE(item);
    item->objTabTouchInfo->GetComponent<eng::UIToggle>()->OnClick();
    ASSERT_TRUE(item->objLeaveButton->activeSelf());
    h.RunFor(0.5f);
    Shoot(h, "collection-decks");
}

class InfoPopUpScreenshot : public ::testing::TestWithParam<const char*> {};

TEST_P(InfoPopUpScreenshot, ShowsTheCharacterInItsGradesLook) {
    GameHarness h;
    fetest::NewPlayer(h);
    const std::string state = GetParam();
    const char* key = state == UserChar::stGet      ? "CharName_Eclair"
                      : state == UserChar::stUnLock ? "CharName_Coin_queen"
                                                    : "CharName_Pretzel";
    SetState(key, state, state == UserChar::stGet ? 3 : 1);
    Open(h);
    h.RunFor(0.3f);
    UserChar entry;
    for (const UserChar& c : UserData::CharList().ListChar)
        if (c.CharData && c.CharData->CharName_Reference == key) entry = c;
    ASSERT_TRUE(eng::FindObjectOfType<InfoPopUpMgr>()->MakePopUp(entry));
    h.RunFor(0.2f);
    Shoot(h, "info-popup-" + state);
}

INSTANTIATE_TEST_SUITE_P(Collection, InfoPopUpScreenshot,
                         ::testing::Values(UserChar::stGet, UserChar::stUnLock, UserChar::stLock),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
