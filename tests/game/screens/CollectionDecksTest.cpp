/*
 * Checks two parts of the collection screen on objects built by hand: which copy of the decks an
 * edit changes, and how a deck slot shows that it is locked. In the first test
 * UserData::Instance()->data() is the working copy and UserData::TabCharList() the stored one, and
 * the two are compared before and after CloseButton. The second fills a deck's object lists itself
 * and calls initUI once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrontendTestSupport.h"
#include "data/CharInfoData.h"
#include "data/DataMgr.h"
#include "data/DeckOpenData.h"
#include "engine/ui/UILabel.h"
#include "save/UserData.h"
#include "save/UserDataCloud.h"
#include "screens/CollectionMgr.h"
#include "screens/CollectionSwapEmptyScroll.h"
#include "screens/CollectionTab.h"
#include "screens/CollectionTabDeckCtrl.h"
#include "tests/game/GameHarness.h"

namespace {

class CollectionDecksTest : public testing::Test {
  protected:
    void SetUp() override { fetest::NewPlayer(h); }
    // A character of the table, as the collection holds it.
    static UserChar Row(size_t index) {
        // The index counts rows of the loaded table, so NewPlayer must have run first; at() throws
        // if the row does not exist.
        UserChar c;
        c.CharData = DataMgr::Instance()->DataCharInfo->rootData.CharInfoClass.ListCharInfoData.at(index);
        c.strCharType = UserChar::stGet;
        c.CharLevel = 1;
        return c;
    }
    // As a member, the harness exists before SetUp runs and lasts until the test is over.
    GameHarness h;
};

TEST_F(CollectionDecksTest, TheVisitEditsAWorkingCopyThatOnlyTheCloseButtonStores) {
    cTabCharList stored = UserData::TabCharList();
    ASSERT_EQ(stored.TabUserChar3.size(), 4u);
    stored.UserStartCharListNum = 2;
    UserData::set_TabCharList(stored);

    eng::GameObject::Create("CollectionTab")->AddComponent<CollectionTab>();
    auto* mgr = eng::GameObject::Create("CollectionMgr")->AddComponent<CollectionMgr>();
    h.Step();
    UserDataClass& working = UserData::Instance()->data();
    EXPECT_EQ(working.UserStartCharListNum, 2);

    // A tab change and an edit reach the working copy and the cloud, not the stored decks.
    eng::FindObjectOfType<CollectionTab>()->SelectChar(3);
    EXPECT_TRUE(UserDataCloud::Instance()->uploading());
    // The upload begun by the tab change has to end here, so that uploading() after the close
    // could only be true for a save that the close itself started.
    ASSERT_TRUE(fetest::Settle(h));
    CollectionSwapEmptyScroll::ChangeDeck(working.TabUserChar3, 1, Row(0));
    EXPECT_EQ(UserData::TabCharList().UserStartCharListNum, 2);
    EXPECT_FALSE(UserData::TabCharList().TabUserChar3[1].cUserChar.has_value());

    mgr->CloseButton();
    const cTabCharList after = UserData::TabCharList();
    EXPECT_EQ(after.UserStartCharListNum, 3);
    ASSERT_TRUE(after.TabUserChar3[1].cUserChar.has_value());
    // Characters are compared by id, as Row builds a new object on each call.
    EXPECT_EQ(after.TabUserChar3[1].cUserChar->char_id(), Row(0).char_id());
    EXPECT_EQ(after.TabUserChar1.size(), stored.TabUserChar1.size());
    EXPECT_FALSE(UserDataCloud::Instance()->uploading());  // no cloud save at the close
    h.Step();
    EXPECT_EQ(h.sceneLoads().back(), "Main");
}

TEST_F(CollectionDecksTest, ALockedSlotShowsItsCoverAndLosesItsEmptyTouchArea) {
    // Each pair is a level and a slot number counted from 1: {3, 2} opens index 1 at level 3, {8,
    // 3} opens index 2 at level 8. A player of level 5 therefore has index 1 open and index 2
    // covered.
    DataMgr::Instance()->DataDeckOpen->rootData.DeckOpenClass.ListDeckOpenData = {{3, 2}, {8, 3}};
    UserData::set_UserLevel(5);
    auto* ctrl = eng::GameObject::Create("Deck1")->AddComponent<CollectionTabDeckCtrl>();
    // The four lists run in parallel: entry i of each belongs to slot i.
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i);
        ctrl->objDeck.emplace_back(eng::GameObject::Create("Open" + n));
        ctrl->objDeck_Black.emplace_back(eng::GameObject::Create("Cover" + n));
        ctrl->TouchBG.emplace_back(eng::GameObject::Create("Touch" + n));
        ctrl->Lock_LevelLabel.emplace_back(
            eng::GameObject::Create("Level" + n)->AddComponent<eng::UILabel>());
    }
    ctrl->initUI();
    EXPECT_TRUE(ctrl->objDeck[1]->activeSelf());  // level 3 reached
    EXPECT_FALSE(ctrl->objDeck_Black[1]->activeSelf());
    EXPECT_TRUE(ctrl->TouchBG[1]->activeSelf());
    EXPECT_FALSE(ctrl->objDeck[2]->activeSelf());
    EXPECT_TRUE(ctrl->objDeck_Black[2]->activeSelf());
    EXPECT_FALSE(ctrl->TouchBG[2]->activeSelf());
    EXPECT_EQ(ctrl->Lock_LevelLabel[2]->text(), "8");
    EXPECT_TRUE(ctrl->TouchBG[3]->activeSelf());  // no row for slot 3: as the scene has it
}

}  // namespace
