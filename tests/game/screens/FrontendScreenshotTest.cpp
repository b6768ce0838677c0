/*
 * Fills the saved player data, opens the Login, Main or Stage scene and takes named pictures, with
 * pixel counts and layout checks on some of them. Each test begins with fetest::NewPlayer, and any
 * UserData setters follow before the scene that shows them is loaded. NewPlayer itself goes
 * through Login, so the login picture needs no load of its own. Main is given 1.5 seconds before
 * it is drawn or tapped, which takes it past its fade-in.
 */
#include <gtest/gtest.h>

#include <string>

#include "FrontendTestSupport.h"
#include "data/CharInfoData.h"
#include "data/DataMgr.h"
#include "save/UserData.h"
#include "tests/game/GameHarness.h"
#include "tests/game/ScreenshotSupport.h"

namespace {

using screenshot::ShootScreen;

// Returns the first entry with this key. If there is none, ADD_FAILURE marks the test as failed
// without stopping it, and the caller goes on with a default UserChar.
UserChar DeckChar(const std::string& key) {
    for (const UserChar& c : UserData::CharList().ListChar)
        if (c.CharData && c.CharData->CharName_Reference == key) return c;
    ADD_FAILURE() << key << " is not in the character list";
    return {};
}

TEST(FrontendScreenshotTest, LoginAndMainDrawEveryPartFromTheArt) {
    GameHarness h{eng::test::Harness::Options{.systemLanguage = "Korean"}};
    fetest::NewPlayer(h);
    ShootScreen(h, "login");

    // Ends up at the first row of grade "Savory", since !row turns later matches away. It points
    // into DataMgr's own table and is not a copy.
    const CharInfoDataClass* row = nullptr;
    for (const auto& r : DataMgr::Instance()->DataCharInfo->rootData.CharInfoClass.ListCharInfoData)
        if (!row && r.grade == "Savory") row = &r;
    ASSERT_TRUE(row);
    cTabCharList decks = UserData::TabCharList();
    // This deck character is put together from the table row, with its level and experience set by
    // hand, and not looked up in the character list.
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
    ShootScreen(h, "main");
}

TEST(FrontendScreenshotTest, TheDeckShowsEachCharactersOwnFigure) {
    GameHarness h;
    fetest::NewPlayer(h);
    UserData::set_UserLevel(3);
    UserDeck flags = UserData::Deck();
    flags.nDeck_2 = true;  // the second slot's announcement already seen
    UserData::set_Deck(flags);
    cTabCharList decks = UserData::TabCharList();
    // The colours in the cases below rest on this order: Cookie in slot 0, Pretzel in slot 1.
    decks.TabUserChar1[0].cUserChar = DeckChar("CharName_Cookie");
    decks.TabUserChar1[1].cUserChar = DeckChar("CharName_Pretzel");
    UserData::set_TabCharList(decks);
    h.LoadScene("Main");
    h.RunFor(1.5f);
    eng::Image img = screenshot::Shot(h, "main-deck-figures");
    screenshot::DrawNothing();
    // Slot k stands at x = -240 + 160 k, y = -172 (170 high); the figures are the art's glyphs in their own
    // colours, with no blank disc behind them.
    struct Case {
        // own must appear in the slot and other must not. The two cases hold the same colours
        // swapped, so figures that change places, or one figure drawn in both slots, fail.
        int slot;
        screenshot::Rgb own, other;
    } cases[] = {{0, {0xE6, 0xF2, 0x6D}, {0x9D, 0x6D, 0xF2}}, {1, {0x9D, 0x6D, 0xF2}, {0xE6, 0xF2, 0x6D}}};
    const screenshot::Rgb portrait{0xD9, 0xA0, 0x66};
    for (const Case& c : cases) {
        // Slot 0 gives x = -240 and is searched from -300 to -180; slot 1 gives -80 and is
        // searched from -140 to -20. The ranges do not meet, so one slot's figure is not counted
        // for the other.
        const int x = -240 + 160 * c.slot;
        EXPECT_GT(screenshot::PixelsOf(img, c.own, x - 60, x + 60, -240, -100, 8), 300) << "slot " << c.slot;
        EXPECT_EQ(screenshot::PixelsOf(img, c.other, x - 60, x + 60, -240, -100, 8), 0) << "slot " << c.slot;
        EXPECT_EQ(screenshot::PixelsOf(img, portrait, x - 60, x + 60, -240, -100), 0) << "slot " << c.slot;
    }
}

TEST(FrontendScreenshotTest, ModeListDrawsItsRowsAndTotalFromTheArt) {
    GameHarness h;
    fetest::NewPlayer(h);
    cStageMode modes = UserData::StageMode();
    const int32_t bests[] = {64, 21, 0, 0, 0};
    // Both bounds are needed: size() for a list with fewer modes than bests has numbers, and 5 to
    // stay inside bests when it has more.
    for (size_t i = 0; i < modes.listStageMode.size() && i < 5; ++i)
        modes.listStageMode[i].StageBestLevel = bests[i];
    UserData::set_StageMode(modes);
    UserData::set_StartStage("Sugar");
    UserData::set_Coin(4200);
    UserData::set_JellyBean(35);
    h.LoadScene("Stage");
    h.RunFor(0.5f);
    ShootScreen(h, "stage");
}

TEST(FrontendScreenshotTest, OptionsDrawTheirSettingsHelpAndLanguageQuestion) {
    GameHarness h;
    fetest::NewPlayer(h);
    h.LoadScene("Main");
    h.RunFor(1.5f);
    h.Tap("UI Root/Start/OptionButton");
    h.RunFor(0.3f);
    ShootScreen(h, "options-settings");
    h.Tap("UI Root/OptionPopUp/TabBar/Tab5");
    ShootScreen(h, "options-help");
    h.Tap("UI Root/OptionPopUp/Body/TabTuto/BtnBlock");
    ShootScreen(h, "options-help-page");
    // Every page has a NextButton under its own path, so the guide is paged through from Page1 to
    // Page8 before the settings tab is opened again.
    for (int page = 1; page <= 8; ++page)
        h.Tap("UI Root/OptionPopUp/Body/TabTuto/OptionTutoBlock/Page" + std::to_string(page) + "/NextButton");
    h.Tap("UI Root/OptionPopUp/TabBar/Tab1");
    h.Tap("UI Root/OptionPopUp/Body/TabSetting/LanguageRow/LanguageButton");
    ShootScreen(h, "options-language");
    h.Tap("UI Root/OptionPopUp/LanguagePopUp/Korean");
    // The test stops with the question open; Korean was tapped, but nothing here answers the
    // question that follows.
    ShootScreen(h, "options-language-question");
}

}  // namespace

namespace {

// The parameter is the language code, set before Main is loaded so that the scene comes up in that
// language.
class MainLook : public ::testing::TestWithParam<const char*> {};

// The row under the deck (turn plate, lock, store and options) keeps its controls apart, and their texts
// inside them; the deck tabs' captions read on the pale tabs and on the chosen one.
TEST_P(MainLook, TheStartRowsControlsStandApartAndTheDeckTabsRead) {
    GameHarness h;
    fetest::NewPlayer(h);
    UserData::set_Language(GetParam());
    h.LoadScene("Main");
    h.RunFor(1.5f);
    const eng::Image img = screenshot::Shot(h, std::string("main-start-row-") + GetParam());
    screenshot::DrawNothing();
    // All three tabs are measured in the same picture, which therefore covers the chosen tab and
    // the pale ones together.
    for (const char* tab : {"Tab1", "Tab2", "Tab3"}) {
        eng::GameObject* t = h.Find(tab);
        ASSERT_TRUE(t) << tab;
        const auto dim = screenshot::LowContrast(img, t, 3);
        EXPECT_TRUE(dim.empty()) << tab << screenshot::Lines(dim);
    }
    eng::GameObject* row = h.Find("UI Root/Start");
    ASSERT_TRUE(row);
    // Crowded and TextFaults return what they object to, so an empty result is a pass and Lines
    // puts the findings into the failure message.
    const auto crowded = screenshot::Crowded(row, 8);
    EXPECT_TRUE(crowded.empty()) << screenshot::Lines(crowded);
    const auto faults = screenshot::TextFaults(row);
    EXPECT_TRUE(faults.empty()) << screenshot::Lines(faults);
}

INSTANTIATE_TEST_SUITE_P(Languages, MainLook, ::testing::Values("ENG", "KOR"));

}  // namespace
