/*
 * Tests the two reward lists, by player level and by total score, from claiming a row to the last
 * item handed out. A test edits the loaded tables and the save, enters the main or the mode
 * screen, opens a list and claims a row. A claim first records the row and what is owed, and the
 * hand-out then pays the items one by one, waiting for the player's touches. Tables and save are
 * shared through global instances, so they have to be changed after the fixture has created them
 * and, where a list is to show them, before it is opened. Boxes are fixed to 10 gold, which makes
 * the coin sums exact.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/DataMgr.h"
#include "data/RandomGoldData.h"
#include "data/RandomProbData.h"
#include "data/TotalRewardData.h"
#include "data/UserRewardData.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "rewards/CharLevelUpCtrl.h"
#include "rewards/PrizeMainRewardCtrl.h"
#include "rewards/RewardHost.h"
#include "rewards/TotalNextReward.h"
#include "rewards/TotalRewardMgr.h"
#include "rewards/TotalScrollItem.h"
#include "rewards/UserNextReward.h"
#include "rewards/UserRewardMgr.h"
#include "rewards/UserScrollItem.h"
#include "save/UserData.h"
#include "save/UserDataCloud.h"
#include "screens/Main.h"
#include "screens/Stage.h"
#include "tests/game/GameHarness.h"

namespace {

// A reference into the loaded table, so a test's edits are what the lists see. The data manager
// must exist first, which the MainLists constructor takes care of.
std::vector<UserRewardDataClass>& UserRows() {
    return DataMgr::Instance()->DataUserReward->rootData.UserRewardClass.ListUserRewardData;
}

// For an unknown level the test is marked as failed and the first row is returned, so the caller
// still holds a valid reference. The table must not be empty.
UserRewardDataClass& UserRow(int level) {
    for (auto& r : UserRows())
        if (r.user_level == level) return r;
    ADD_FAILURE() << "no user_reward row " << level;
    return UserRows().front();
}

// In the braces used by the tests the counts stand in the order rainbow box, gold box, silver box,
// jellybeans, gold: {1, 0, 2, 5, 100} is one rainbow box, two silver boxes, 5 jellybeans and 100
// gold.
void SetRewards(UserRewardDataClass& r, RewardCounts c) {
    r.rainbowbox = c.rainbowbox;
    r.goldbox = c.goldbox;
    r.silverbox = c.silverbox;
    r.cash = c.cash;
    r.gold = c.gold;
}

// Every box of the three in-game rows gives one gold amount of 10, so that a box's reveal is one touch.
void PlainBoxes() {
    // Changes the rows of the shared table, so a test that wants another box content edits it
    // after the fixture is built.
    for (auto& r : DataMgr::Instance()->DataRandomProb->rootData.RandomDataClass.ListRadomBoxData) {
        r.Reward_Count = 1;
        r.Tasty = r.Savory = r.Gorgeous = 0;
        r.Gold = 1;
        r.Goldbox = 0;
        r.Need_SavoryCount = r.Need_GorgeousCount = 0;
    }
    auto& gold = DataMgr::Instance()->DataRandomGold->rootData.RandomGoldDataClass.ListRadomGoldData;
    // With every chance at 0 except the first row's, the draw can give nothing but that row's 10.
    for (auto& g : gold)
        g.GoldResult_Prob = 0;
    gold.front().GoldResult_Prob = 1;
    gold.front().GoldResult = 10;
}

// Sets up data and save for a new player and reaches the main screen's objects. The accessors look
// them up on each call, so they follow a scene reload, whereas a pointer kept from before Enter
// belongs to the screen that was left.
struct MainLists {
    GameHarness h;
    MainLists() {
        DataMgr* data = DataMgr::CreateWithReaders();
        EXPECT_TRUE(data->LoadData()) << data->LoadError();
        UserData::CreateUserData();
        // Fixed because one test compares the English text of a reward message.
        UserData::set_Language("ENG");
        TutorialClass t;
        t.Skip();
        UserData::set_Tutorial(t);
        PlainBoxes();
    }
    // Loads the main screen anew, which also makes it pick up items still owed from an earlier
    // claim. The extra frames let the scene start before a test touches it.
    void Enter() {
        h.LoadScene("Main");
        h.Step(3);
    }
    Main* main() const { return h.Find("MainMgr")->GetComponent<Main>(); }
    UserRewardMgr* user() const { return main()->UserRewardPopUp->GetComponent<UserRewardMgr>(); }
    TotalRewardMgr* total() const { return main()->TotalRewardPopUp->GetComponent<TotalRewardMgr>(); }
    PrizeMainRewardCtrl* opener() const { return main()->objPrizePopUp->GetComponent<PrizeMainRewardCtrl>(); }
    // Null when the list has no row for this level, as for level 1, so a test can also check that
    // a row is missing.
    UserScrollItem* userRow(int level) const {
        eng::Transform* t =
            user()->objScrollView->transform()->Find("Grid/UserReward_" + std::to_string(level));
        return t ? t->gameObject()->GetComponent<UserScrollItem>() : nullptr;
    }
    TotalScrollItem* totalRow(int score) const {
        eng::Transform* t =
            total()->objScrollView->transform()->Find("Grid/TotalReward_" + std::to_string(score));
        return t ? t->gameObject()->GetComponent<TotalScrollItem>() : nullptr;
    }
    void OpenUser() {
        main()->ActiveUserRewardPopUp();
        h.Step();
    }
    // The main screen of a player at `level`, its player-level list open.
    void OpenUserAt(int level) {
        // Set before the scene loads, so the screen and the list both start from this level.
        UserData::set_UserLevel(level);
        Enter();
        OpenUser();
    }
    // Plays a hand-out through as a player: each box revealed, each message touched. The grant lines it
    // logged, in order.
    std::vector<std::string> HandOut(int maxFrames = 4000) {
        // Lines logged earlier, for instance by a previous hand-out in the same test, are left out
        // of the result.
        const size_t from = h.logLines().size();
        // The frame limit turns a stuck hand-out into a short grant list instead of an endless
        // loop.
        for (int f = 0; f < maxFrames && RewardScrollItem::HandOutRunning(); ++f) {
            h.Step();
            PrizeMainRewardCtrl* op = opener();
            if (op->gameObject()->activeSelf()) {
                // A character's level-up pop-up is answered before the opener's own touch area, as
                // both can be asked for within one box. With neither showing, the opener is still
                // animating and the loop just steps on.
                if (op->charlevelUpPopUp->gameObject()->activeInHierarchy())
                    op->charlevelUpPopUp->InGameOkButton();
                else if (op->objTouchBG->activeInHierarchy())
                    eng::EventDelegate::Execute(op->objTouchBG->GetComponent<eng::UIButton>()->onClick);
            } else if (main()->objGetReward->activeSelf()) {
                // Runs the click handler of the dark background directly, so no screen position or
                // hit test is involved.
                auto* dark = main()->objGetReward->transform()->Find("DarkBG")->gameObject();
                eng::EventDelegate::Execute(dark->GetComponent<eng::UIButton>()->onClick);
            }
        }
        std::vector<std::string> grants;
        for (size_t i = from; i < h.logLines().size(); ++i) {
            const std::string& l = h.logLines()[i];
            const size_t at = l.find("Grant ");
            // Cuts off whatever the logger puts in front, so tests compare from the word Grant
            // onwards.
            if (at != std::string::npos) grants.push_back(l.substr(at));
        }
        return grants;
    }
    std::string NextLabel(UserRewardMgr* m) const {
        return m->objNextTurnLabel->GetComponent<eng::UILabel>()->text();
    }
};

// An item's place is the anchor it hangs under. An item without an object, or an object without a
// parent, gives an empty name and so fails the comparison.
std::string ParentName(const RewardScrollItem::stReward& item) {
    eng::Transform* p = item.objReward ? item.objReward->transform()->parent() : nullptr;
    return p ? p->gameObject()->name() : "";
}

TEST(RewardRows, ItemsSitOnTheAnchorsOfTheirNumber) {
    struct Case {
        RewardCounts counts;
        std::vector<std::string> anchors;
    };
    // The number of kinds decides the layout, not the number of pieces: two silver boxes and 100
    // gold are two items and use the pair of anchors. One item sits in the middle, three take the
    // three anchors, and from four on they all share the middle anchor and differ by position
    // alone.
    const Case cases[] = {
        {{0, 0, 0, 0, 100}, {"PosReward_2"}},
        {{0, 0, 2, 0, 100}, {"Pos2_Reward_1", "Pos2_Reward_2"}},
        {{0, 1, 1, 0, 100}, {"PosReward_1", "PosReward_2", "PosReward_3"}},
        // More than three places: side by side around the middle one.
        {{0, 1, 1, 5, 100}, {"PosReward_2", "PosReward_2", "PosReward_2", "PosReward_2"}},
        {{1, 1, 1, 5, 100}, {"PosReward_2", "PosReward_2", "PosReward_2", "PosReward_2", "PosReward_2"}},
    };
    MainLists m;
    for (const Case& c : cases) {
        // The row is changed first and the scene loaded again, so that the list is built from the
        // new counts.
        SetRewards(UserRow(2), c.counts);
        m.Enter();
        m.OpenUser();
        UserScrollItem* row = m.userRow(2);
        ASSERT_TRUE(row);
        std::vector<std::string> got;
        // Lower than any real position, so the first item passes.
        float left = -1e9f;
        for (const auto& item : row->ListObjReward) {
            got.push_back(ParentName(item));
            // Each item on its own place, left to right in list order.
            const float x = item.objReward->transform()->position().x;
            // Asks for more than one unit of distance, so items stacked on the same spot fail.
            EXPECT_GT(x, left + 1) << "item " << got.size() << " of " << c.anchors.size();
            left = x;
        }
        EXPECT_EQ(got, c.anchors);
    }
    // Hand-out order and names: rainbow, gold box, silver box, jellybeans, gold.
    std::vector<std::string> names;
    // The last case is still open here and has all five kinds, so one row shows the full order.
    for (const auto& item : m.userRow(2)->ListObjReward)
        names.push_back(item.strItemName);
    EXPECT_EQ(names,
              (std::vector<std::string>{"reward_rainbow", "reward_gold", "reward_silver", "cash", "gold"}));
}

TEST(RewardRows, BoxesFirstThenJellybeansThenGoldEachAfterItsTouch) {
    MainLists m;
    SetRewards(UserRow(2), {1, 0, 2, 5, 100});
    m.OpenUserAt(2);
    // Later checks compare with these starting amounts, so they do not depend on what a new player
    // owns.
    const int64_t coins = UserData::Coin(), beans = UserData::JellyBean();
    m.userRow(2)->ChangeGet();
    // Claimed and owed before anything is handed out.
    EXPECT_TRUE(UserScrollItem::IsClaimed(2));
    // Four entries for five grants: the two silver boxes are owed as one item with a count of 2.
    EXPECT_EQ(UserData::OwedReward().listItem.size(), 4u);
    const std::vector<std::string> grants = m.HandOut();
    EXPECT_EQ(grants, (std::vector<std::string>{
                          "Grant ingame_Rainbowbox: coins +10", "Grant ingame_Silverbox: coins +10",
                          "Grant ingame_Silverbox: coins +10", "Grant reward list: jellybeans +5",
                          "Grant reward list: coins +100"}));
    // Three boxes at 10 each plus the 100 gold.
    EXPECT_EQ(UserData::Coin(), coins + 130);
    EXPECT_EQ(UserData::JellyBean(), beans + 5);
    EXPECT_TRUE(UserData::OwedReward().empty());
    EXPECT_FALSE(RewardScrollItem::HandOutRunning());
}

TEST(RewardRows, TheNextAmountWaitsForTheTouchAndAFifthOfASecond) {
    MainLists m;
    // The jellybeans come first and put up the message, which makes the coins a clean sign of when
    // the second amount is paid.
    SetRewards(UserRow(2), {0, 0, 0, 5, 100});
    m.OpenUserAt(2);
    const int64_t coins = UserData::Coin();
    m.userRow(2)->ChangeGet();
    ASSERT_TRUE(m.main()->objGetReward->activeSelf());
    // Without a touch, time alone must not move the hand-out on.
    m.h.Step(120);
    EXPECT_EQ(UserData::Coin(), coins);  // the gold waits for the message's touch
    auto* dark = m.main()->objGetReward->transform()->Find("DarkBG")->gameObject();
    eng::EventDelegate::Execute(dark->GetComponent<eng::UIButton>()->onClick);
    EXPECT_FALSE(m.main()->objGetReward->activeSelf());
    // 0.1 seconds is still inside the pause. The further 0.15 make 0.25 and pass the 0.2 at which
    // the next amount is paid.
    m.h.RunFor(0.1f);
    EXPECT_EQ(UserData::Coin(), coins);
    m.h.RunFor(0.15f);
    EXPECT_EQ(UserData::Coin(), coins + 100);
    EXPECT_TRUE(m.main()->objGetReward->activeSelf());
}

TEST(RewardRows, OnTheMainScreenABoxRevealsGoldBeforeCharacters) {
    MainLists m;
    for (auto& r : DataMgr::Instance()->DataRandomProb->rootData.RandomDataClass.ListRadomBoxData)
        if (r.Box == "ingame_Silverbox") {
            // Replaces the plain gold content, so that the silver box has both a gold part and a
            // character part to reveal and their order can be told apart.
            r.Gold = 0;
            r.Tasty = 1;
            r.Goldbox = 1;
        }
    SetRewards(UserRow(2), {0, 0, 1, 0, 0});
    m.OpenUserAt(2);
    m.userRow(2)->ChangeGet();
    PrizeMainRewardCtrl* op = m.opener();
    // Stops at the first reveal that waits for a touch. Had the character come first, its skeleton
    // would be active here.
    ASSERT_TRUE(m.h.RunUntil([&] { return op->objTouchBG->activeInHierarchy(); }, 600));
    EXPECT_TRUE(op->objGold->activeSelf());
    EXPECT_FALSE(op->skel_GetChar->gameObject()->activeSelf());
    // Plays the rest, so the test does not end with a hand-out still running.
    m.HandOut();
}

TEST(RewardRows, AClaimDuringAHandOutIsRefused) {
    MainLists m;
    SetRewards(UserRow(2), {0, 0, 1, 0, 100});
    SetRewards(UserRow(3), {0, 0, 0, 0, 300});
    m.OpenUserAt(3);
    // The box has to be opened and touched, so the hand-out is surely still running when the
    // second row is claimed.
    m.userRow(2)->ChangeGet();
    ASSERT_TRUE(RewardScrollItem::HandOutRunning());
    m.userRow(3)->ChangeGet();
    // A refused claim must leave no record. Otherwise the row would count as taken without paying,
    // and the claim at the end could not succeed.
    EXPECT_FALSE(UserScrollItem::IsClaimed(3));
    EXPECT_TRUE(m.h.HasLog("Claim refused"));
    // Nor does the list close under a hand-out.
    m.user()->CloseUserRewardPopUp();
    EXPECT_TRUE(m.user()->gameObject()->activeSelf());
    m.HandOut();
    m.userRow(3)->ChangeGet();
    EXPECT_TRUE(UserScrollItem::IsClaimed(3));
}

TEST(RewardRows, AnAllZeroRowRecordsTheClaimAndHandsOutNothing) {
    MainLists m;
    SetRewards(UserRow(2), {0, 0, 0, 0, 0});
    m.OpenUserAt(2);
    const int64_t coins = UserData::Coin();
    // The claim is recorded even with nothing to pay, so the row does not stay claimable. No
    // hand-out starts, and the list is free at once.
    m.userRow(2)->ChangeGet();
    EXPECT_TRUE(UserScrollItem::IsClaimed(2));
    EXPECT_FALSE(RewardScrollItem::HandOutRunning());
    EXPECT_EQ(UserData::Coin(), coins);
}

TEST(RewardRows, OwedItemsComeOutOnceAtTheNextMainScreen) {
    MainLists m;
    SetRewards(UserRow(2), {0, 1, 0, 0, 200});
    m.OpenUserAt(2);
    const int64_t coins = UserData::Coin();
    m.userRow(2)->ChangeGet();
    // The scene ends before the box is revealed (its result is stored) and before the gold.
    m.h.RunUntil([&] { return m.opener()->opening(); }, 300);
    EXPECT_EQ(UserData::Coin(), coins + 10);
    // Entering the screen again resumes the owed items without any new claim.
    m.Enter();
    ASSERT_TRUE(RewardScrollItem::HandOutRunning());
    m.HandOut();
    // The log covers both visits, so a count of 1 shows that neither item was paid twice.
    EXPECT_EQ(m.h.CountLog("Grant reward list: coins +200"), 1);
    EXPECT_EQ(m.h.CountLog("Grant ingame_Goldbox"), 1);
    EXPECT_EQ(UserData::Coin(), coins + 210);
    // A second visit finds nothing owed: the coins stay at 10 + 200 above the start.
    m.Enter();
    EXPECT_FALSE(RewardScrollItem::HandOutRunning());
    EXPECT_EQ(UserData::Coin(), coins + 210);
}

// A restored body may carry owed items without a name: each is dropped with a warning, and the items
// behind it still come out.
TEST(RewardRows, AnOwedItemWithoutANameIsDroppedAndTheRestStillComeOut) {
    MainLists m;
    cOwedReward owed;
    // The nameless items stand before and between the good ones, with counts of 1 and 0, so one
    // that blocked the queue would hold back the 600 gold or the 5 jellybeans.
    owed.listItem = {{"", 1}, {RewardScrollItem::strGold, 600}, {"", 0}, {RewardScrollItem::strCash, 5}};
    UserData::set_OwedReward(owed);
    const std::string body = SaveJson::Dump(UserData::Instance()->data().ToJson());
    UserDataClass restored;
    // No error value means the body was accepted: nameless items do not make a restore fail, so
    // the hand-out has to cope with them.
    ASSERT_EQ(UserDataCloud::CheckBody(std::vector<uint8_t>(body.begin(), body.end()), restored),
              std::nullopt);
    const int64_t coins = UserData::Coin();
    const int64_t beans = UserData::JellyBean();
    m.Enter();
    m.HandOut();
    EXPECT_EQ(UserData::Coin(), coins + 600);
    EXPECT_EQ(UserData::JellyBean(), beans + 5);
    EXPECT_TRUE(UserData::OwedReward().empty());
    EXPECT_EQ(m.h.CountLog("Grant reward list: coins +600"), 1);
    EXPECT_EQ(m.h.CountLog("Grant reward list: jellybeans +5"), 1);
    // One warning for each nameless item, including the one with a count of 0.
    EXPECT_EQ(m.h.CountLog("is of no known kind; dropped"), 2);
    m.Enter();
    EXPECT_FALSE(RewardScrollItem::HandOutRunning());
    EXPECT_EQ(UserData::Coin(), coins + 600);
}

TEST(RewardPopUps, PendingLevelsRiseFirstAndBothRowsAreClaimable) {
    MainLists m;
    // Exactly enough for levels 1 and 2 with 3 points over, so the player should end at level 3
    // with 3.
    UserData::set_CurrentLevelExp(UserRow(1).ExpNeed_each + UserRow(2).ExpNeed_each + 3);
    m.Enter();
    // Level and experience are put back after the screen has loaded, so the rise checked below is
    // the one made by opening the list, whatever the screen did on entry.
    UserData::set_UserLevel(1);
    UserData::set_CurrentLevelExp(UserRow(1).ExpNeed_each + UserRow(2).ExpNeed_each + 3);
    m.OpenUser();
    EXPECT_EQ(UserData::UserLevel(), 3);
    EXPECT_EQ(UserData::CurrentLevelExp(), 3);
    EXPECT_FALSE(m.userRow(1));  // never a row for level 1
    EXPECT_TRUE(m.userRow(2)->objGetTouch->activeSelf());
    EXPECT_TRUE(m.userRow(3)->objGetTouch->activeSelf());
    EXPECT_TRUE(m.userRow(4)->objLock->activeSelf());
    // The preview shows the lowest unclaimed row, not the highest level reached.
    EXPECT_EQ(m.NextLabel(m.user()), "2");
}

TEST(RewardPopUps, TopLevelKeepsItsLeftoverExperience) {
    MainLists m;
    // Takes the last row as the top level, which relies on the table being in ascending order.
    const int top = UserRows().back().user_level;
    m.Enter();
    UserData::set_UserLevel(top);
    UserData::set_CurrentLevelExp(77);
    m.OpenUser();
    EXPECT_EQ(UserData::UserLevel(), top);
    EXPECT_EQ(UserData::CurrentLevelExp(), 77);
    // At the top there is no next need to measure against, so the bar is full and the mark for the
    // maximum replaces the numbers, while the 77 points stay in the save.
    EXPECT_FLOAT_EQ(m.user()->UserLevelSlider->value(), 1.f);
    EXPECT_TRUE(m.user()->objUserMax->activeSelf());
    EXPECT_FALSE(m.user()->objUserSlush->activeSelf());
    EXPECT_FALSE(m.user()->UserLevelCurrentExpLabel->gameObject()->activeSelf());
}

TEST(RewardPopUps, TheClaimMovesThePreviewToTheNextUnclaimedRow) {
    MainLists m;
    // Empty rows start no hand-out, so the preview can be checked right after each claim, with no
    // frames or touches between.
    for (auto& r : UserRows())
        SetRewards(r, {0, 0, 0, 0, 0});
    UserData::set_UserLevel(2);
    // Every row claimed but 2 and 3.
    cUserReward claimed;
    // Leaves rows 2 and 3 as the only ones the preview can move to.
    for (auto& r : UserRows())
        if (r.user_level > 3) claimed.listGetUserReward.push_back({r.user_level});
    // A record for a level not attained: that row still shows locked.
    UserData::set_UserReward(claimed);
    m.Enter();
    m.OpenUser();
    EXPECT_TRUE(m.userRow(4)->objLock->activeSelf());
    EXPECT_EQ(m.NextLabel(m.user()), "2");
    m.userRow(2)->ChangeGet();
    EXPECT_EQ(m.NextLabel(m.user()), "3");  // locked, not attained yet
    // The last unclaimed row: the preview stays where it was.
    UserData::set_UserLevel(3);
    // The new level is set in the save only, so the list is closed and opened again to make row 3
    // claimable.
    m.user()->CloseUserRewardPopUp();
    m.OpenUser();
    m.userRow(3)->ChangeGet();
    EXPECT_EQ(m.NextLabel(m.user()), "3");
}

TEST(RewardPopUps, ClosingTheTotalListRedrawsTheMainScreensAlarm) {
    MainLists m;
    auto& rows = DataMgr::Instance()->DataTotalReward->rootData.TotalRewardClass.ListTotalRewardData;
    // Empties all rows so that the first one's 50 gold is the whole payment, with no box to open.
    for (auto& r : rows) {
        r.gold = r.cash = r.silverbox = r.goldbox = r.rainbowbox = 0;
    }
    rows.front().gold = 50;
    cStageMode modes = UserData::StageMode();
    // One mode's best level equal to the first row's score is enough to attain that row.
    modes.listStageMode.front().StageBestLevel = rows.front().total;
    UserData::set_StageMode(modes);
    m.Enter();
    EXPECT_TRUE(m.main()->TotalLevelAlram->activeSelf());
    m.main()->ActiveTotalRewardPopUp();
    m.h.Step();
    TotalScrollItem* first = m.totalRow(rows.front().total);
    ASSERT_TRUE(first);  // the total list shows its first row like any other
    first->ChangeGet();
    // The payment is finished before the list is closed, so the alarm is read with nothing
    // pending.
    m.HandOut();
    m.total()->CloseTotalPopUp();
    // Checked without loading the screen again, so closing the list must itself have redrawn the
    // alarm.
    EXPECT_FALSE(m.main()->TotalLevelAlram->activeSelf());
}

// Both lists hold more rows than they show. With every row but the last claimed, the last is brought into
// view by drags that start on a claimed row, by drags that start in the gap between two rows, or by the
// mouse wheel over the list, and a touch claims it.
enum class Way { DragOnRow, DragInGap, Wheel };
struct ScrollCase {
    const char* name;
    bool total;
    Way way;
};
// Holds no state of its own. It gives the test below its parameter, and each case builds its own
// MainLists.
class ListScrolling : public ::testing::TestWithParam<ScrollCase> {};

TEST_P(ListScrolling, TheLastRowComesIntoViewAndIsClaimed) {
    const ScrollCase& c = GetParam();
    MainLists m;
    auto& totals = DataMgr::Instance()->DataTotalReward->rootData.TotalRewardClass.ListTotalRewardData;
    // Player levels or total scores, depending on the case. From here on the test works with these
    // values alone, so both lists share the same steps.
    std::vector<int> values;  // the list's rows in order
    if (c.total) {
        for (const auto& r : totals)
            values.push_back(r.total);
        cStageMode modes = UserData::StageMode();
        // Enough to attain the last row, so the row is claimable and merely out of sight.
        modes.listStageMode.front().StageBestLevel = values.back();
        UserData::set_StageMode(modes);
    } else {
        for (const auto& r : UserRows())
            if (r.user_level != 1) values.push_back(r.user_level);
        UserData::set_UserLevel(values.back());
        UserDeck seen = UserData::Deck();  // the deck slots' announcements are over
        seen.nDeck_2 = seen.nDeck_3 = seen.nDeck_4 = true;
        UserData::set_Deck(seen);
    }
    cUserReward users = UserData::UserReward();
    cTotalReward claimedTotals = UserData::TotalReward();
    // Stops one short, which leaves the last row unclaimed.
    for (size_t i = 0; i + 1 < values.size(); ++i) {
        if (c.total)
            claimedTotals.listGetTotalReward.push_back(UserGetTotalReward{values[i]});
        else
            users.listGetUserReward.push_back(UserGetUserReward{values[i]});
    }
    UserData::set_UserReward(users);
    UserData::set_TotalReward(claimedTotals);
    m.Enter();
    if (c.total)
        m.main()->ActiveTotalRewardPopUp();
    else
        m.OpenUser();
    m.h.Step();
    // The cast gives both branches the common base type, which the conditional operator needs.
    auto row = [&](int v) -> RewardScrollItem* {
        return c.total ? static_cast<RewardScrollItem*>(m.totalRow(v)) : m.userRow(v);
    };
    RewardScrollItem* last = row(values.back());
    ASSERT_TRUE(last);
    eng::GameObject* touch = last->objGetTouch.get();
    ASSERT_TRUE(touch->activeInHierarchy());
    eng::UICamera* cam = eng::UICamera::FindCameraForLayer(touch->layer());
    ASSERT_TRUE(cam);
    // Rows live in world coordinates while the fed touches and the hit test use screen
    // coordinates, so positions go through the camera that draws the row's layer.
    auto screen = [cam](eng::Transform* t) {
        const eng::Vector3 w = t->position();
        return cam->WorldToScreen(w);
    };
    auto* list = (c.total ? m.total()->objScrollView : m.user()->objScrollView)->GetComponent<eng::UIPanel>();
    ASSERT_TRUE(list);
    // True when a touch at the button's centre would really hit the button. Being active is not
    // enough, as a row scrolled out of the list is active too.
    auto reachable = [&] { return eng::UICamera::HitTest(screen(touch->transform())) == touch; };
    // If the last row could be touched from the start, the gestures below would prove nothing.
    EXPECT_FALSE(reachable());

    // The two rows on either side of the list's middle, as they stand now.
    auto middleRows = [&] {
        const eng::Vector2 clip = list->worldClipRect().center();
        const float middle = cam->WorldToScreen({clip.x, clip.y, 0}).y;
        // The last row is never part of the pair, so a drag starts on a row that is already
        // claimed. Screen y grows upwards: the first row of the pair lies at or above the middle
        // and the next one below it.
        for (size_t i = 0; i + 2 < values.size(); ++i) {
            const eng::Vector2 a = screen(row(values[i])->transform()),
                               b = screen(row(values[i + 1])->transform());
            if (a.y >= middle && b.y < middle) return std::pair{a, b};
        }
        // Reports the failure and returns two zero points, so the caller can go on without a
        // special case.
        ADD_FAILURE() << "no rows at the list's middle";
        return std::pair{eng::Vector2{}, eng::Vector2{}};
    };
    using P = eng::test::Harness::Phase;
    // Repeats the gesture until the row can be touched, with a limit in case the list does not
    // move.
    for (int gesture = 0; gesture < 20 && !reachable(); ++gesture) {
        // Read again for every gesture, because the one before has moved the rows.
        const auto [above, below] = middleRows();
        // Halfway between the centres of two neighbouring rows lies the gap.
        const eng::Vector2 between = (above + below) * 0.5f;
        const eng::Vector2 from = c.way == Way::DragOnRow ? above : between;
        if (c.way == Way::Wheel) {
            // The wheel event carries no position, so the pointer is placed over the list a frame
            // earlier.
            eng::Input::FeedMouseMove(between);
            m.h.Step();
            eng::Input::FeedMouseWheel({0, -4});
            m.h.Step();
        } else {
            m.h.Touch(P::Began, from);
            m.h.Step();
            // Ten moves of 40 up to 400, one per frame, so the list sees a drag and not a single
            // jump. Moving up brings the rows further down into view.
            for (int dy = 40; dy <= 400; dy += 40) {
                m.h.Touch(P::Moved, {from.x, from.y + static_cast<float>(dy)});
                m.h.Step();
            }
            m.h.Touch(P::Ended, {from.x, from.y + 400});
            m.h.Step();
        }
        // Lets the list come to rest, so that the next check and the next start point use settled
        // positions.
        m.h.RunFor(1.5f);
    }
    ASSERT_TRUE(reachable()) << "the last row never came into view";
    // The drags began on or beside rows, so an unchanged number of claims shows that none was
    // taken for a tap.
    EXPECT_EQ(c.total ? UserData::TotalReward().listGetTotalReward.size()
                      : UserData::UserReward().listGetUserReward.size(),
              values.size() - 1);  // scrolling claims nothing
    // Takes the button's world position as it is, unlike the touches above, which were given
    // screen coordinates. This claim goes through the input path and not through a direct call.
    m.h.Tap(eng::Vector2{touch->transform()->position().x, touch->transform()->position().y});
    EXPECT_TRUE(c.total ? TotalScrollItem::IsClaimed(values.back())
                        : UserScrollItem::IsClaimed(values.back()));
}

// Both lists are run with all three gestures. The names become part of the test names, so they
// must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(RewardPopUps, ListScrolling,
                         ::testing::Values(ScrollCase{"UserDragOnRow", false, Way::DragOnRow},
                                           ScrollCase{"UserDragInGap", false, Way::DragInGap},
                                           ScrollCase{"UserWheel", false, Way::Wheel},
                                           ScrollCase{"TotalDragOnRow", true, Way::DragOnRow},
                                           ScrollCase{"TotalDragInGap", true, Way::DragInGap},
                                           ScrollCase{"TotalWheel", true, Way::Wheel}),
                         [](const auto& info) { return std::string(info.param.name); });

// The mode list: its overlay, its fly-in and its redraw after the total list closes.
TEST(RewardRows, InTheModeListTheRowsUseItsOverlayAndFlyIns) {
    MainLists m;
    auto& rows = DataMgr::Instance()->DataTotalReward->rootData.TotalRewardClass.ListTotalRewardData;
    for (auto& r : rows)
        r.gold = r.cash = r.silverbox = r.goldbox = r.rainbowbox = 0;
    // The first row pays one silver box and 70 gold, so both the opener and the message are used.
    rows.front().gold = 70;
    rows.front().silverbox = 1;
    cStageMode modes = UserData::StageMode();
    modes.listStageMode.front().StageBestLevel = rows.front().total;
    UserData::set_StageMode(modes);
    m.h.LoadScene("Stage");
    m.h.Step(3);
    Stage* stage = m.h.Find("StageMgr")->GetComponent<Stage>();
    EXPECT_TRUE(stage->objTotalAlram->activeSelf());
    stage->ActiveTotalRewardPopUp();
    m.h.Step();
    auto* list = stage->TotalRewardPopUp->GetComponent<TotalRewardMgr>();
    eng::Transform* t =
        list->objScrollView->transform()->Find("Grid/TotalReward_" + std::to_string(rows.front().total));
    ASSERT_TRUE(t);
    const int64_t coins = UserData::Coin();
    t->gameObject()->GetComponent<TotalScrollItem>()->ChangeGet();
    auto* opener = stage->objPrizePopUp->GetComponent<PrizeMainRewardCtrl>();
    // The box comes first and holds the message back until its reveal has been touched.
    ASSERT_TRUE(m.h.RunUntil([&] { return opener->objTouchBG->activeInHierarchy(); }, 600));
    eng::EventDelegate::Execute(opener->objTouchBG->GetComponent<eng::UIButton>()->onClick);
    ASSERT_TRUE(m.h.RunUntil([&] { return stage->objGetReward->activeSelf(); }, 600));
    EXPECT_EQ(stage->objGetReward->transform()
                  ->Find("Panel/BG/UIMessageLabel")
                  ->gameObject()
                  ->GetComponent<eng::UILabel>()
                  ->text(),
              "You received 70 gold!");
    eng::EventDelegate::Execute(stage->objGetReward->transform()
                                    ->Find("Panel/DarkBG")
                                    ->gameObject()
                                    ->GetComponent<eng::UIButton>()
                                    ->onClick);
    // The fly-in belongs to the touch on the message, so it is checked right after that click,
    // before any further frame.
    EXPECT_TRUE(stage->objGoldAni->activeSelf());
    // 10 from the box and 70 from the row.
    EXPECT_EQ(UserData::Coin(), coins + 80);
    // Lets the hand-out end by itself before the list is closed.
    m.h.RunUntil([] { return !RewardScrollItem::HandOutRunning(); }, 120);
    list->CloseTotalPopUp();
    EXPECT_FALSE(stage->objTotalAlram->activeSelf());
}

}  // namespace
