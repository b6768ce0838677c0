/*
 * Opens the Collection scene for a prepared player, runs it for a moment, then keeps a picture,
 * counts pixels in one or measures the live widgets. Each test starts with fetest::NewPlayer,
 * edits the shared UserData and only then calls Open, which loads the scene. The pop-up tests go
 * one step further and hand an entry from the character list to InfoPopUpMgr, so the state set in
 * the list is also the state the pop-up is made from.
 */
#include <gtest/gtest.h>

#include <string>

#include "FrontendTestSupport.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UIWidget.h"
#include "save/UserData.h"
#include "screens/CollectionCharItem.h"
#include "screens/InfoPopUpBase.h"
#include "screens/InfoPopUpMgr.h"
#include "tests/game/GameHarness.h"
#include "tests/game/ScreenshotSupport.h"

namespace {

using screenshot::ShootScreen;

// Works on a copy of the list and stores it back whole. Entries without CharData are passed over,
// and a key that matches nothing leaves the list as it was.
void SetState(const std::string& key, const std::string& state, int32_t level) {
    cCharList list = UserData::CharList();
    for (auto& c : list.ListChar)
        if (c.CharData && c.CharData->CharName_Reference == key) {
            c.strCharType = state;
            c.CharLevel = level;
        }
    UserData::set_CharList(list);
}

// Copies the character list into Charlist as it stands at this moment, so SetState has to run
// first for its changes to be in the copy.
void Open(GameHarness& h) {
    UserData::Instance()->data().Charlist = UserData::CharList().ListChar;
    h.LoadScene("Collection");
}

TEST(CollectionScreenshot, TheFirstVisitShowsItsFirstGuidePanel) {
    GameHarness h;
    fetest::NewPlayer(h);
    TutorialClass t = UserData::Tutorial();
    // NewPlayer has skipped the tutorial, so this one flag is turned back off, before the scene
    // loads, to make the visit count as a first one.
    t.bTutoCollection = false;
    UserData::set_Tutorial(t);
    Open(h);
    h.RunFor(0.6f);
    ShootScreen(h, "collection-first-visit");
}

TEST(CollectionScreenshot, TheDecksAndTheListShowTheirCharactersAndLockCovers) {
    GameHarness h{eng::test::Harness::Options{.systemLanguage = "Korean"}};
    fetest::NewPlayer(h);
    SetState("CharName_Eclair", UserChar::stGet, 4);
    SetState("CharName_Pretzel", UserChar::stGet, 10);
    cTabCharList decks = UserData::TabCharList();
    // Runs after SetState, so the entry put into the first deck slot already has the type stGet
    // and level 4.
    for (const UserChar& c : UserData::CharList().ListChar)
        if (c.CharData && c.CharData->CharName_Reference == "CharName_Eclair")
            decks.TabUserChar1[0].cUserChar = c;
    UserData::set_TabCharList(decks);
    Open(h);
    h.RunFor(0.5f);
    // The deck character selected: its frame lights up and its leave button shows.
    auto* item = h.Find("UI Root/Decks/Deck1/Slot0")->GetComponentInChildren<CollectionCharItem>(false);
    // The lines below go through item, so a slot without a character has to end the test here.
    ASSERT_TRUE(item);
    item->objTabTouchInfo->GetComponent<eng::UIToggle>()->OnClick();
    ASSERT_TRUE(item->objLeaveButton->activeSelf());
    h.RunFor(0.5f);
    ShootScreen(h, "collection-decks");
}

TEST(CollectionScreenshot, TheListScrolledToItsEndStaysInsideItsFrame) {
    GameHarness h;
    fetest::NewPlayer(h);
    Open(h);
    h.RunFor(0.5f);
    auto* list = h.Find("UI Root/ScrollView")->GetComponent<eng::UIScrollView>();
    ASSERT_TRUE(list);
    // The arguments are the horizontal and the vertical share, so 0, 1 goes to the bottom end of
    // the list.
    list->SetDragAmount(0, 1);
    h.RunFor(0.5f);
    const eng::Image img = screenshot::Shot(h, "collection-scrolled");
    screenshot::DrawNothing();
    // The frame's outline still runs along the list's top (y 90) and bottom (y -560) edges.
    const screenshot::Rgb outline{0xF3, 0xB6, 0xCC};
    // Each band is 500 wide and 12 high around one edge: 84 to 96 for y 90, -566 to -554 for y
    // -560. Rows painted over long stretches of the outline would lower the count and fail the
    // check.
    EXPECT_GT(screenshot::PixelsOf(img, outline, -250, 250, 84, 96, 12), 400);
    EXPECT_GT(screenshot::PixelsOf(img, outline, -250, 250, -566, -554, 12), 400);
}

// At rest the list shows whole rows: no information badge of the next row pokes into view, cut by the
// list's edge.
TEST(CollectionScreenshot, AtRestNoBadgeIsCutByTheListsEdge) {
    GameHarness h;
    fetest::NewPlayer(h);
    Open(h);
    h.RunFor(0.5f);
    (void)screenshot::Shot(h, "collection-at-rest");
    screenshot::DrawNothing();
    auto* panel = h.Find("UI Root/ScrollView")->GetComponent<eng::UIPanel>();
    ASSERT_TRUE(panel);
    const eng::UIRect clip = panel->worldClipRect();
    int whole = 0;
    for (auto* item : h.Find("UI Root/ScrollView/Grid")->GetComponentsInChildren<CollectionCharItem>(false)) {
        eng::Transform* badge = item->transform()->Find("InfoButton");
        // An item with no badge, or with one switched off anywhere up its hierarchy, has nothing
        // on show that could be cut.
        if (!badge || !badge->gameObject()->activeInHierarchy()) continue;
        const auto corners =
            eng::UIWidget::CornersOf(*badge, badge->gameObject()->GetComponent<eng::UIWidget>()->localRect());
        // Counts the badge's corners inside the clip rectangle: 4 means in full view, 0 out of
        // view, anything between means cut by an edge. A badge with 2 corners in fails and is
        // reported with its item's name and height.
        int in = 0;
        for (const eng::Vector3& c : corners)
            in += clip.Contains({c.x, c.y});
        EXPECT_TRUE(in == 0 || in == 4) << item->gameObject()->name() << " at " << corners[0].y;
        whole += in == 4;
    }
    // The loop would also pass with no badge at all, so a minimum in full view proves that it had
    // something to check.
    EXPECT_GE(whole, 8);
}

// The parameter is the language code given to UserData::set_Language; it also ends the picture
// names, which keeps the two runs apart.
class CollectionLook : public ::testing::TestWithParam<const char*> {};

// A dessert at its top level reads "MAX" on its full bar, in the list and in its information pop-up, and
// the screen's texts stand clear of one another and of their frames, in both languages.
TEST_P(CollectionLook, MaxReadsOnTheFullBarAndTextsStandClear) {
    GameHarness h;
    fetest::NewPlayer(h);
    UserData::set_Language(GetParam());
    SetState("CharName_Pretzel", UserChar::stGet, 10);
    Open(h);
    h.RunFor(0.5f);
    eng::Image img = screenshot::Shot(h, std::string("collection-max-") + GetParam());
    int shown = 0;
    // Contrast is measured in the picture taken above, so labels that are hidden or scrolled out
    // of the clip are left out: they have no pixels there.
    for (auto* l : eng::FindObjectsOfType<eng::UILabel>())
        if (l->gameObject()->name() == "MaxLabel" && l->isVisible() && !l->IsClippedOut()) {
            ++shown;
            EXPECT_GE(screenshot::Contrast(img, *l), 3) << "MAX on its bar";
        }
    EXPECT_GT(shown, 0);
    const auto faults = screenshot::TextFaults(h.Find("UI Root/Decks"));
    EXPECT_TRUE(faults.empty()) << screenshot::Lines(faults);
    const bool korean = std::string(GetParam()) == "KOR";
    // Asked of the Korean run only, as English texts are expected in the other one. It is asked
    // again below, once the pop-up has added its own texts.
    if (korean) {
        EXPECT_EQ(screenshot::EnglishLeft(), "");
    }

    UserChar entry;
    for (const UserChar& c : UserData::CharList().ListChar)
        if (c.CharData && c.CharData->CharName_Reference == "CharName_Pretzel") entry = c;
    ASSERT_TRUE(eng::FindObjectOfType<InfoPopUpMgr>()->MakePopUp(entry));
    h.RunFor(0.2f);
    img = screenshot::Shot(h, std::string("collection-max-info-") + GetParam());
    // Starts again from zero, so that labels counted in the list cannot satisfy the check on the
    // pop-up.
    shown = 0;
    // The list can still hold MaxLabels of its own behind the pop-up; the parent's name narrows
    // the search to the level bar.
    for (auto* l : eng::FindObjectsOfType<eng::UILabel>())
        if (l->gameObject()->name() == "MaxLabel" && l->isVisible() &&
            l->transform()->parent()->gameObject()->name() == "ObjLevelbar") {
            ++shown;
            EXPECT_GE(screenshot::Contrast(img, *l), 3) << "MAX on the pop-up's bar";
        }
    EXPECT_GT(shown, 0);
    if (korean) {
        EXPECT_EQ(screenshot::EnglishLeft(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Collection, CollectionLook, ::testing::Values("ENG", "KOR"));

// The parameter is a character state, which picks the character, its level and the picture's name.
class InfoPopUpScreenshot : public ::testing::TestWithParam<const char*> {};

TEST_P(InfoPopUpScreenshot, ShowsTheCharacterInItsGradesLook) {
    GameHarness h;
    fetest::NewPlayer(h);
    const std::string state = GetParam();
    // state is a std::string, so these comparisons go by content. The last branch takes whatever
    // is left, here stLock.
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
    eng::Image img;
    ASSERT_TRUE(screenshot::Draw(h, img));
    // The figure stands alone in its frame, with no plain disc under it.
    const screenshot::Rgb portrait{0xD9, 0xA0, 0x66};
    // Pixel boxes are given in UI Root's coordinates, so the deck's world position is converted
    // first. The box is centred 16 above it and reaches 55 each way: a deck at (0, 100) is
    // searched from -55 to 55 across and from 61 to 171 in height.
    const eng::Vector3 deck = h.Find("UI Root")->transform()->InverseTransformPoint(
        eng::FindObjectOfType<InfoPopUpBase>()->ObjDeck->transform()->position());
    const int x = static_cast<int>(deck.x), y = static_cast<int>(deck.y) + 16;
    EXPECT_EQ(screenshot::PixelsOf(img, portrait, x - 55, x + 55, y - 55, y + 55, 8), 0);
    ShootScreen(h, "info-popup-" + state);
}

// The state becomes the end of the test's name, so the values must differ and hold only letters,
// digits or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Collection, InfoPopUpScreenshot,
                         ::testing::Values(UserChar::stGet, UserChar::stUnLock, UserChar::stLock),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
