#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "FrontendTestSupport.h"
#include "common/CashGoldMgr.h"
#include "data/DataMgr.h"
#include "data/StageData.h"
#include "data/TotalRewardData.h"
#include "engine/ui/UIToggle.h"
#include "save/UserData.h"
#include "save/UserDataCloud.h"
#include "screens/Stage.h"
#include "screens/StageScrollItem.h"
#include "tests/game/GameHarness.h"

namespace {

bool Shown(const eng::GameObject* g) {
    return g && g->activeInHierarchy();
}
bool Shown(const eng::UILabel* l) {
    return l && l->gameObject()->activeInHierarchy();
}

struct Mode {
    const char* name;
    const char* lock;
    int32_t unlockAt;
    int32_t best;
};

void StoreModes(const std::vector<Mode>& modes) {
    cStageMode stored;
    for (const Mode& m : modes) {
        UserStageMode u;
        u.StageName = m.name;
        u.stageLock = m.lock;
        u.nStageUnLockLevel = m.unlockAt;
        u.StageBestLevel = m.best;
        stored.listStageMode.push_back(u);
    }
    UserData::set_StageMode(stored);
}

void StoreClaims(const std::vector<int32_t>& totals) {
    cTotalReward claimed;
    for (int32_t t : totals) {
        UserGetTotalReward g;
        g.Total = t;
        claimed.listGetTotalReward.push_back(g);
    }
    UserData::set_TotalReward(claimed);
}

class StageTest : public testing::Test {
  protected:
    void SetUp() override { fetest::NewPlayer(h); }
    Stage* Open() {
        h.LoadScene("Stage");
        h.Step();  // the grids lay the rows out
        eng::GameObject* g = h.Find(Stage::kObjectName);
        return g ? g->GetComponent<Stage>() : nullptr;
    }
    std::vector<StageScrollItem*> Rows() {
        return h.Find("UI Root/StageScrollView/Grid")->GetComponentsInChildren<StageScrollItem>(true);
    }
    StageScrollItem* Row(const std::string& name) {
        for (StageScrollItem* r : Rows())
            if (r->strStageName == name) return r;
        return nullptr;
    }
    void TapRow(StageScrollItem* row) {
        const eng::Vector3 at = row->transform()->position();
        h.Tap(eng::Vector2{at.x, at.y});
    }
    GameHarness h;
};

const std::vector<int32_t>& Totals() {
    static std::vector<int32_t> totals = [] {
        std::vector<int32_t> t;
        for (const auto& row :
             DataMgr::Instance()->DataTotalReward->rootData.TotalRewardClass.ListTotalRewardData)
            t.push_back(row.total);
        return t;
    }();
    return totals;
}

// The goal, bar and alarm over the shipped total_reward rows (50, 100, 200, ... 2000).
TEST_F(StageTest, TotalGoalBarAndAlarmFollowTheRewardRows) {
    ASSERT_GE(Totals().size(), 3u);
    const int32_t first = Totals()[0], second = Totals()[1], third = Totals()[2], top = Totals().back();
    struct Case {
        const char* what;
        int32_t total;
        std::vector<int32_t> claimed;
        std::optional<int32_t> goal;  // none: the max mark
        bool alarm;
        const char* sprite;
    };
    const std::vector<Case> cases = {
        {"below the first goal", first - 1, {}, first, false, "total_rewards_1"},
        {"equal to a row, an earlier one unclaimed", second, {}, third, true, "total_rewards_2"},
        {"equal to a row, earlier claimed", second, {first}, third, true, "total_rewards_2"},
        {"equal to a row, all attained claimed", second, {first, second}, third, false, "total_rewards_1"},
        {"at the top, none claimed", top, {}, std::nullopt, true, "total_rewards_2"},
        {"past the top, all claimed", top + 7, Totals(), std::nullopt, false, "total_rewards_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Split over two modes: the total is their sum.
        StoreModes({{"Pipe", "Unlock", 0, c.total / 2}, {"Sugar", "Unlock", 0, c.total - c.total / 2}});
        StoreClaims(c.claimed);
        Stage* s = Open();
        ASSERT_TRUE(s);
        EXPECT_EQ(s->nTotalScore, c.total);
        EXPECT_EQ(s->BigLabelTotal->text(), std::to_string(c.total));
        if (c.goal) {
            EXPECT_TRUE(Shown(s->LabelGoal));
            EXPECT_TRUE(Shown(s->LabelTotal));
            EXPECT_TRUE(Shown(s->objSlush.get()));
            EXPECT_FALSE(Shown(s->objMaxLabel.get()));
            EXPECT_EQ(s->LabelGoal->text(), std::to_string(*c.goal));
            EXPECT_FLOAT_EQ(s->GoalBar->value(), static_cast<float>(c.total) / static_cast<float>(*c.goal));
        } else {
            EXPECT_FALSE(Shown(s->LabelGoal));
            EXPECT_FALSE(Shown(s->LabelTotal));
            EXPECT_FALSE(Shown(s->objSlush.get()));
            EXPECT_TRUE(Shown(s->objMaxLabel.get()));
            EXPECT_FLOAT_EQ(s->GoalBar->value(), 1.f);
        }
        EXPECT_EQ(Shown(s->objTotalAlram.get()), c.alarm);
        EXPECT_EQ(s->SprTotalRewardBox->spriteName(), c.sprite);
    }
}

TEST_F(StageTest, AClaimInThePopUpClearsTheAlarmWhenTheTotalIsRedrawn) {
    StoreModes({{"Pipe", "Unlock", 0, Totals()[0]}});
    StoreClaims({});
    Stage* s = Open();
    EXPECT_TRUE(Shown(s->objTotalAlram.get()));
    StoreClaims({Totals()[0]});
    s->initTotal();
    EXPECT_FALSE(Shown(s->objTotalAlram.get()));
    EXPECT_EQ(s->SprTotalRewardBox->spriteName(), "total_rewards_1");
}

TEST_F(StageTest, EveryStoredModeGetsARowLockedOnlyWhileTheTotalIsShort) {
    StoreModes({{"Pipe", "Unlock", 0, 30},
                {"Sugar", "Lock", 40, 10},  // the total (40) reaches it
                {"Arrow", "Lock", 100, 0},
                {"Wafer", "Lock", 200, 0},
                {"Random_2", "Lock", 300, 0}});
    UserData::set_StartStage("Pipe");
    Stage* s = Open();
    ASSERT_EQ(Rows().size(), 5u);
    EXPECT_EQ(s->nTotalScore, 40);
    for (const char* open : {"Pipe", "Sugar"}) {
        SCOPED_TRACE(open);
        StageScrollItem* r = Row(open);
        ASSERT_TRUE(r);
        EXPECT_TRUE(Shown(r->objUnLockStage.get()));
        EXPECT_FALSE(Shown(r->objLockStage.get()));
        EXPECT_TRUE(r->toggle->enabled());
    }
    EXPECT_EQ(Row("Sugar")->StageBestLabel->text(), "10");
    for (const char* shut : {"Arrow", "Wafer", "Random_2"}) {
        SCOPED_TRACE(shut);
        StageScrollItem* r = Row(shut);
        ASSERT_TRUE(r);
        EXPECT_TRUE(Shown(r->objLockStage.get()));
        EXPECT_FALSE(Shown(r->objUnLockStage.get()));
        EXPECT_FALSE(r->toggle->enabled());
    }
    EXPECT_EQ(Row("Arrow")->LockDescribeText->text(), "Reach a total score of 100 to open.");
    EXPECT_EQ(Row("Arrow")->LockModeText->text(), "Arrow Garden");
    // The chosen mode's row starts on; the others do not.
    EXPECT_TRUE(Row("Pipe")->toggle->value());
    EXPECT_FALSE(Row("Sugar")->toggle->value());
    // The rows stand one under the other inside the list.
    EXPECT_GT(Row("Pipe")->transform()->position().y, Row("Sugar")->transform()->position().y);
}

TEST_F(StageTest, WithNoChosenModeNoRowStartsOn) {
    UserData::set_StartStage("");
    Open();
    ASSERT_FALSE(Rows().empty());
    for (StageScrollItem* r : Rows())
        EXPECT_FALSE(r->toggle->value()) << r->strStageName;
}

TEST_F(StageTest, RowNamesComeFromTheFourKeysOrStayAsTheyAre) {
    Open();
    StageScrollItem* row = Rows().front();
    eng::UILabel* label = row->StageName;
    const std::string before = "unchanged";
    struct Case {
        const char* name;
        const char* shown;
    };
    for (const Case& c :
         {Case{"Pipe", "Pipe Factory"}, Case{"Sugar", "Sugar Land"}, Case{"Arrow", "Arrow Garden"},
          Case{"Wafer", "Wafer Castle"}, Case{"test", "test"}, Case{"Random_2", "unchanged"}}) {
        SCOPED_TRACE(c.name);
        label->set_text(before);
        row->SetStage(c.name, label);
        EXPECT_EQ(label->text(), c.shown);
        EXPECT_EQ(row->strStageName, c.name);
    }
}

TEST_F(StageTest, FourOrFiveModesGiveTwoDecorationPieces) {
    auto& modes = DataMgr::Instance()->DataStage->rootData.StageModeClass.ListStageModeData;
    ASSERT_EQ(modes.size(), 5u);
    Open();
    EXPECT_EQ(h.Find("UI Root/StageScrollView/Grid_2")->transform()->childCount(), 2);
    modes.pop_back();
    Open();
    EXPECT_EQ(h.Find("UI Root/StageScrollView/Grid_2")->transform()->childCount(), 2);
}

TEST_F(StageTest, ChoosingAnotherModeResetsTheStartTurnInItsOwnColumn) {
    StoreModes({{"Pipe", "Unlock", 0, 30}, {"Sugar", "Lock", 20, 42}});
    UserData::set_StartStage("Pipe");
    UserData::set_StartStageBestLevel("30");
    UserData::set_StartStageTurn("20");
    UserData::set_StartStageTurnIDX(2);
    UserData::set_StartStageTurnLock("Lock");
    ASSERT_TRUE(fetest::Settle(h));
    Open();
    StageScrollItem* sugar = Row("Sugar");
    ASSERT_TRUE(sugar);
    // A label that shows something else does not decide the stored best turn.
    sugar->StageBestLabel->set_text("1,000");
    h.ClearLog();
    const auto count = [&h = h] {
        const auto sounds = h.sounds();
        return std::count(sounds.begin(), sounds.end(), "Button_ModeSelection");
    };
    const auto before = count();  // the chosen row's toggle played it when it started
    TapRow(sugar);
    EXPECT_TRUE(sugar->toggle->value());
    EXPECT_FALSE(Row("Pipe")->toggle->value());
    EXPECT_EQ(UserData::StartStage(), "Sugar");
    EXPECT_EQ(UserData::StartStageTurn(), std::to_string(UserData::Instance()->GetStageTurn(0)));
    EXPECT_EQ(UserData::StartStageTurnIDX(), 0);
    EXPECT_EQ(UserData::StartStageTurnLock(), "Unlock");
    EXPECT_EQ(UserData::StartStageBestLevel(), "42");
    EXPECT_FALSE(UserDataCloud::Instance()->uploading());
    EXPECT_FALSE(h.HasLog("OnSavedGame"));
    EXPECT_EQ(count(), before + 1);
    EXPECT_EQ(sugar->skelAni->state().GetCurrent(0)->animationName(), "on_2");

    // The same mode again: the start turn chosen since stays.
    UserData::set_StartStageTurn("10");
    UserData::set_StartStageTurnIDX(1);
    UserData::set_StartStageTurnLock("Lock");
    TapRow(sugar);
    sugar->SetStartStageData();
    EXPECT_EQ(UserData::StartStage(), "Sugar");
    EXPECT_EQ(UserData::StartStageTurn(), "10");
    EXPECT_EQ(UserData::StartStageTurnIDX(), 1);
    EXPECT_EQ(UserData::StartStageTurnLock(), "Lock");
}

TEST_F(StageTest, ALockedRowOnlyShakes) {
    StoreModes({{"Pipe", "Unlock", 0, 0}, {"Arrow", "Lock", 100, 0}});
    UserData::set_StartStage("Pipe");
    Open();
    StageScrollItem* arrow = Row("Arrow");
    TapRow(arrow);
    EXPECT_EQ(UserData::StartStage(), "Pipe");
    EXPECT_EQ(arrow->skelAni->state().GetCurrent(0)->animationName(), "unlock_on");
}

TEST_F(StageTest, FlyInsRollTheFullBalancesAndHideThemselves) {
    UserData::set_Coin(12345);
    UserData::set_JellyBean(77);
    // A start turn with a price: this screen shows the coins without it.
    UserData::set_StartStageTurnIDX(2);
    Stage* s = Open();
    s->PlayGoldAni();
    s->PlayJellyBeanAni();
    EXPECT_TRUE(Shown(s->objGoldAni.get()));
    EXPECT_TRUE(Shown(s->objJellyBeanAni.get()));
    h.RunFor(1.5f);
    EXPECT_FALSE(Shown(s->objGoldAni.get()));
    EXPECT_FALSE(Shown(s->objJellyBeanAni.get()));
    auto* bar = s->objGoldCashReward->GetComponent<CashGoldMgr>();
    EXPECT_EQ(bar->GoldLabel->text(), "12,345");
    EXPECT_EQ(bar->CashLabel->text(), "77");
    const auto sounds = h.sounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Reward_Flying"), 2);
}

TEST_F(StageTest, TheRewardRowsFindTheirOverlayAndTheBackButtonGoesHome) {
    Stage* s = Open();
    ASSERT_TRUE(s->objGetReward);
    EXPECT_TRUE(s->objGetReward->transform()->Find("Panel/DarkBG"));
    EXPECT_TRUE(s->objGetReward->transform()->Find("Panel/BG/UIMessageLabel"));
    EXPECT_TRUE(s->objPrizePopUp);
    EXPECT_EQ(s->labelTotal->text(), "Total");
    EXPECT_TRUE(Shown(s->objTitleEn.get()));
    EXPECT_FALSE(Shown(s->objTitleKo.get()));
    h.Tap("UI Root/BackButton");
    h.Step();
    EXPECT_EQ(h.sceneLoads().back(), "Main");
}

}  // namespace
