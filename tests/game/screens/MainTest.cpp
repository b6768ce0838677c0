/*
 * Checks the main screen as a whole: level and experience, total score, start and mode buttons,
 * and the fallback of a stored starting turn. Each test writes UserData first and loads "Main"
 * afterwards, because the screen puts the stored values right while it loads and draws the result.
 * The tests therefore compare both sides, what UserData holds after the load and what labels, bars
 * and buttons show. Expected experience figures come from the same reward table that the game
 * reads.
 */
#include <gtest/gtest.h>

#include "FrontendTestSupport.h"
#include "data/DataMgr.h"
#include "data/UserRewardData.h"
#include "engine/ui/UILabel.h"
#include "save/UserData.h"
#include "screens/Main.h"
#include "screens/MainStartTurn.h"
#include "tests/game/GameHarness.h"

namespace {

using Harness = GameHarness;

// Returns null when the current scene has no "MainMgr".
Main* MainOf(Harness& h) {
    eng::GameObject* g = h.Find("MainMgr");
    return g ? g->GetComponent<Main>() : nullptr;
}

// The points needed for this one level, not a running total, so several levels are covered by
// adding their needs. The level must have a row, since the result of Find is used unchecked.
int32_t NeedOf(int32_t level) {
    return DataMgr::Instance()->DataUserReward->dicData.Find(level)->ExpNeed_each;
}

// Takes the last row as the top level, which relies on the table being ordered by level.
int32_t TopLevel() {
    return DataMgr::Instance()->DataUserReward->rootData.UserRewardClass.ListUserRewardData.back().user_level;
}

// Looks at the whole chain of parents, so an object that is on below a switched-off parent counts
// as hidden. An empty reference counts as hidden as well.
bool Shown(const eng::Ref<eng::GameObject>& g) {
    return g && g->activeInHierarchy();
}

class MainTest : public testing::Test {
  protected:
    void SetUp() override { fetest::NewPlayer(h); }
    Main* Open() {
        h.LoadScene("Main");
        return MainOf(h);
    }
    Harness h;
};

TEST_F(MainTest, ExperienceCoveringTwoLevelsRaisesBothBeforeDrawing) {
    UserData::set_UserLevel(1);
    // Level 1 takes its need and level 2 takes its own, which leaves the player at level 3 with 5
    // points; the bar then shows 5 against the need of level 3.
    UserData::set_CurrentLevelExp(NeedOf(1) + NeedOf(2) + 5);
    Main* m = Open();
    EXPECT_EQ(UserData::UserLevel(), 3);
    EXPECT_EQ(UserData::CurrentLevelExp(), 5);
    EXPECT_EQ(m->UserLevelLabel->text(), "3");
    EXPECT_EQ(m->UserLevelCurrentExpLabel->text(), "5");
    EXPECT_EQ(m->UserLevelNextExpLabel->text(), std::to_string(NeedOf(3)));
    EXPECT_FLOAT_EQ(m->UserLevelSlider->value(), 5.f / static_cast<float>(NeedOf(3)));
    EXPECT_FALSE(Shown(m->objUserMax));
    EXPECT_TRUE(Shown(m->objUserSlush));
    // Levels 2 and 3 are reached and unclaimed.
    EXPECT_TRUE(Shown(m->UserLevelAlram));
    EXPECT_EQ(m->SprUserLevelRewardBox->spriteName(), "user_rewards_2");
}

TEST_F(MainTest, TheFlyInsHideThemselvesWhenTheirFlightEnds) {
    Main* m = Open();
    for (int round = 0; round < 2; ++round) {  // a second flight ends the same way
        m->PlayGoldAni();
        m->PlayJellyBeanAni();
        EXPECT_TRUE(Shown(m->objGoldAni));
        EXPECT_TRUE(Shown(m->objJellyBeanAni));
        h.RunFor(1.f);
        EXPECT_FALSE(Shown(m->objGoldAni)) << "round " << round;
        EXPECT_FALSE(Shown(m->objJellyBeanAni)) << "round " << round;
    }
}

TEST_F(MainTest, AtTheTopLevelTheBarIsFullWhateverTheExperience) {
    UserData::set_UserLevel(TopLevel());
    // Below the top this much experience would raise levels; here it must stay as stored and have
    // no effect on the bar.
    UserData::set_CurrentLevelExp(999999);
    Main* m = Open();
    EXPECT_EQ(UserData::UserLevel(), TopLevel());
    EXPECT_EQ(UserData::CurrentLevelExp(), 999999);
    EXPECT_FLOAT_EQ(m->UserLevelSlider->value(), 1.f);
    EXPECT_TRUE(Shown(m->objUserMax));
    EXPECT_FALSE(Shown(m->objUserSlush));
    EXPECT_FALSE(m->UserLevelCurrentExpLabel->gameObject()->activeInHierarchy());
    EXPECT_FALSE(m->UserLevelNextExpLabel->gameObject()->activeInHierarchy());
}

TEST_F(MainTest, AnEmptyModeBecomesSugarBeforeTheStartButtonReadsItsTurn) {
    UserData::set_StartStage("");
    UserData::set_StartStageBestLevel("5");  // below Sugar's turn of row 1
    Main* m = Open();
    EXPECT_EQ(UserData::StartStage(), "Sugar");
    // Sugar's row 1 is turn 10 and the best level is 5, so the plain start button shows and the
    // one for a later turn does not. That needs the mode to be filled in before the button is
    // chosen.
    EXPECT_TRUE(Shown(m->objStart));
    EXPECT_FALSE(Shown(m->objStartTurnStart));
    EXPECT_EQ(h.Find("UI Root/Mode/StagePlate/StageName")->GetComponent<eng::UILabel>()->text(),
              "Sugar Land");
}

TEST_F(MainTest, TheTotalScoreShowsItsNextGoalAndTheFirstUnclaimedReward) {
    cStageMode modes = UserData::StageMode();
    ASSERT_GE(modes.listStageMode.size(), 2u);
    // The two modes add up to 30 + 20 = 50. Reaching the first goal exactly counts as reached, so
    // the label moves on to 100 and the reward is announced.
    modes.listStageMode[0].StageBestLevel = 30;
    modes.listStageMode[1].StageBestLevel = 20;  // exactly the first row's total
    UserData::set_StageMode(modes);
    Main* m = Open();
    EXPECT_EQ(m->nTotalScore(), 50);
    EXPECT_EQ(m->TotalScoreLabel->text(), "50");
    EXPECT_EQ(m->GoalScroeLabel->text(), "100");
    EXPECT_TRUE(Shown(m->TotalLevelAlram));
}

TEST_F(MainTest, AStartButtonLoadsPlayOnceHoweverOftenItIsTapped) {
    // The Play scene has to be there before the button is tapped, or the load could not be seen to
    // finish.
    fetest::EnsurePlayScene();
    Main* m = Open();
    h.RunFor(1.5f);
    ASSERT_TRUE(Shown(m->objStart));
    h.Tap("UI Root/StartButton");
    h.Tap("UI Root/StartButton");
    ASSERT_TRUE(h.RunUntil([&] { return h.sceneLoads().back() == "Play"; }, 200));
    // Half a second more, so that a load started by the second tap would be in the list when it is
    // counted.
    h.RunFor(0.5f);
    EXPECT_EQ(std::count(h.sceneLoads().begin(), h.sceneLoads().end(), "Play"), 1);
    EXPECT_TRUE(h.HasLog("Loading complete"));
}

TEST_F(MainTest, TheModeBottleLoadsTheModeListOnceHoweverOftenItIsTapped) {
    Open();
    h.RunFor(1.5f);
    h.Tap("UI Root/Mode/ModeBottle");
    h.Tap("UI Root/Mode/ModeBottle");
    const auto sounds = h.sounds();  // the second tap adds none
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Button_ModeSelection"), 1);
    h.RunFor(1);
    EXPECT_EQ(h.sceneLoads().back(), "Stage");
    EXPECT_EQ(std::count(h.sceneLoads().begin(), h.sceneLoads().end(), "Stage"), 1);
}

TEST_F(MainTest, ComingBackWithTooFewCoinsFallsBackToTheFirstTurn) {
    // The stored turn 20 costs 300 and there are 100 coins. Turn, index and lock must fall back
    // together, and the label shows the full 100 because nothing is set aside any more.
    UserData::set_Coin(100);
    UserData::set_StartStageTurn("20");
    UserData::set_StartStageTurnIDX(2);  // 300 coins
    UserData::set_StartStageTurnLock("Lock");
    Main* m = Open();
    EXPECT_EQ(UserData::StartStageTurn(), "1");
    EXPECT_EQ(UserData::StartStageTurnIDX(), 0);
    EXPECT_EQ(UserData::StartStageTurnLock(), "Unlock");
    EXPECT_EQ(m->mainStartTurn->MainStartTurnLabel->text(), "1");
    EXPECT_EQ(m->LabelGold->text(), "100");
}

TEST(CreditTest, TheBackButtonReturnsToMain) {
    Harness h;
    fetest::NewPlayer(h);
    h.LoadScene("Credit");
    h.Tap("UI Root/BackButton");
    h.Step();
    EXPECT_EQ(h.sceneLoads().back(), "Main");
}

}  // namespace
