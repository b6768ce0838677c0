/*
 * Checks the deck area of the main screen: which slots are open, how newly opened ones are
 * announced, which deck is active and how its figures are drawn. Each test starts from a new
 * player, writes levels or decks into UserData, and then loads "Main", which reads them. The
 * screen writes back as well: touched announcements set flags in UserData, and a chosen tab stores
 * its number.
 */
#include <gtest/gtest.h>

#include "FrontendTestSupport.h"
#include "data/CharInfoData.h"
#include "data/DataMgr.h"
#include "engine/ui/UIProgressBar.h"
#include "save/UserData.h"
#include "screens/DeckUnlockCtrl.h"
#include "screens/MainChar.h"
#include "screens/MainTabCharItem.h"
#include "screens/MainTabDeckCtrl.h"
#include "tests/game/GameHarness.h"

namespace {

using Harness = GameHarness;

class MainCharTest : public testing::Test {
  protected:
    // Tests change UserData between this and Open, because the screen is checked against what was
    // stored when it loaded. A change made after that needs a refresh or another Open.
    void SetUp() override { fetest::NewPlayer(h); }
    MainChar* Open() {
        h.LoadScene("Main");
        return h.Find("MainChar")->GetComponent<MainChar>();
    }
    std::vector<DeckUnlockCtrl*> PopUps() { return eng::FindObjectsOfType<DeckUnlockCtrl>(false); }
    Harness h;
};

TEST_F(MainCharTest, ANewPlayerSeesNoAnnouncementAndThreeLockedSlots) {
    MainChar* mc = Open();
    EXPECT_TRUE(PopUps().empty());
    MainTabDeckCtrl* deck1 = mc->mainTabDeck[0];
    EXPECT_TRUE(deck1->objDeck[0]->activeSelf());
    // Index 0 is the slot open from the start, so the loop begins at 1. The level labels use the
    // same index: [1] belongs to the second slot and asks for level 3, [3] to the fourth and asks
    // for 10.
    for (int i = 1; i < 4; ++i) {
        EXPECT_FALSE(deck1->objDeck[i]->activeSelf());
        EXPECT_TRUE(deck1->objDeck_Black[i]->activeSelf());
    }
    EXPECT_EQ(deck1->Lock_LevelLabel[1]->text(), "3");
    EXPECT_EQ(deck1->Lock_LevelLabel[3]->text(), "10");
}

TEST_F(MainCharTest, NewlyOpenedSlotsAreAnnouncedInOrderAndOnlyOnce) {
    UserData::set_UserLevel(7);  // past the levels of slots two and three
    MainChar* mc = Open();
    auto pops = PopUps();
    // Level 7 opens two slots, yet one pop-up may exist at a time; the second comes after the
    // first is touched.
    ASSERT_EQ(pops.size(), 1u);
    EXPECT_EQ(pops[0]->MessageLabel->text(), "The second deck slot is open!");
    EXPECT_TRUE(mc->mainTabDeck[0]->objDeck[2]->activeSelf());  // lock and announcement switch together
    EXPECT_FALSE(mc->mainTabDeck[0]->objDeck[3]->activeSelf());
    pops[0]->TouchPopUp();
    pops[0]->TouchPopUp();  // a second touch before it goes announces nothing more
    // The step lets the touched pop-up go and the next one appear, so the list has to be fetched
    // again.
    h.Step();
    pops = PopUps();
    ASSERT_EQ(pops.size(), 1u);
    EXPECT_EQ(pops[0]->MessageLabel->text(), "The third deck slot is open!");
    pops[0]->TouchPopUp();
    h.Step();
    EXPECT_TRUE(PopUps().empty());
    // The fourth slot needs level 10, so at level 7 its flag must stay false. The flags that are
    // set keep the reopened screen below from announcing again.
    UserDeck flags = UserData::Deck();
    EXPECT_TRUE(flags.nDeck_2);
    EXPECT_TRUE(flags.nDeck_3);
    EXPECT_FALSE(flags.nDeck_4);
    Open();
    EXPECT_TRUE(PopUps().empty());
}

TEST_F(MainCharTest, ChoosingATabStoresTheActiveDeck) {
    Open();
    EXPECT_TRUE(h.HasLog("UserData.TabCharList.UserStartCharListNum 1"));
    h.Tap("UI Root/DeckView/Tab2");
    EXPECT_EQ(UserData::TabCharList().UserStartCharListNum, 2);
    EXPECT_TRUE(h.Find("UI Root/DeckView/Deck2") != nullptr);
    // Find returns null for the deck that is no longer shown, so this checks that the tabs replace
    // each other.
    EXPECT_EQ(h.Find("UI Root/DeckView/Deck1"), nullptr);
}

TEST_F(MainCharTest, DeckFiguresShowTheirGradeAndLevel) {
    DataMgr* dm = DataMgr::Instance();
    const CharInfoDataClass* maxed = nullptr;
    const CharInfoDataClass* gorgeous = nullptr;
    // The rows are picked by grade from the loaded table, not by name. MaxLV above 1 is asked for
    // so that the top level differs from the first. The pointers lead into the table's own list,
    // so it must not change while they are used.
    for (const auto& row : dm->DataCharInfo->rootData.CharInfoClass.ListCharInfoData) {
        if (!gorgeous && row.grade == "Gorgeous") gorgeous = &row;
        if (!maxed && row.grade == "Tasty" && row.MaxLV > 1) maxed = &row;
    }
    ASSERT_TRUE(gorgeous && maxed);
    cTabCharList decks = UserData::TabCharList();
    UserChar a;
    a.CharData = *gorgeous;
    a.CharLevel = 1;
    a.CharCurrentExp = 1;
    UserChar b;
    b.CharData = *maxed;
    b.CharLevel = maxed->MaxLV;
    decks.TabUserChar1[0].cUserChar = a;
    decks.TabUserChar1[1].cUserChar = b;
    UserData::set_TabCharList(decks);
    UserData::set_UserLevel(5);
    MainChar* mc = Open();
    auto* first = mc->tab1Parent[0]->GetComponentInChildren<MainTabCharItem>();
    auto* second = mc->tab1Parent[1]->GetComponentInChildren<MainTabCharItem>();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->DeckSpr->spriteName(), "pink_deck");
    EXPECT_FALSE(mc->tab1Parent[0]->transform()->Find("deck")->gameObject()->activeSelf());
    // Character a has 1 experience point at level 1, so its bar stands at 1 divided by the points
    // level 1 needs.
    const int32_t need = dm->GetCharNeedLV(gorgeous->CharName_Reference, 1);
    EXPECT_FLOAT_EQ(first->objLevelbar->GetComponent<eng::UIProgressBar>()->value(), 1.f / float(need));
    EXPECT_FALSE(first->objMax->activeSelf());
    EXPECT_EQ(second->DeckSpr->spriteName(), "deck");
    // The test gives b no experience, yet its bar must read 1: at MaxLV the level alone decides,
    // and the max mark replaces the slash.
    EXPECT_TRUE(second->objMax->activeSelf());
    EXPECT_FALSE(second->objSlash->activeSelf());
    EXPECT_FLOAT_EQ(second->objLevelbar->GetComponent<eng::UIProgressBar>()->value(), 1.f);

    // A level gained elsewhere shows after a refresh.
    decks.TabUserChar1[0].cUserChar->CharLevel = 2;
    // decks is a local copy, so the new level reaches the screen only through this store and the
    // refresh. The item pointer from before is used again, which needs RefreshTabUI to update the
    // figure in place.
    UserData::set_TabCharList(decks);
    mc->RefreshTabUI();
    EXPECT_EQ(first->objLevelbar->transform()
                  ->Find("CharLevelLabel")
                  ->gameObject()
                  ->GetComponent<eng::UILabel>()
                  ->text(),
              "2");
}

}  // namespace
