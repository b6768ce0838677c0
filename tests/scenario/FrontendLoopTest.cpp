#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "../game/screens/FrontendTestSupport.h"
#include "blocks/BlockBaseCtrl.h"
#include "blocks/BlockMgr.h"
#include "blocks/ParentBlockCtrl.h"
#include "data/DataMgr.h"
#include "data/TotalRewardData.h"
#include "data/UserRewardData.h"
#include "engine/core/SceneManager.h"
#include "play/GameMgr.h"
#include "qa/FrontendAutoplay.h"
#include "qa/PlayAutoplay.h"
#include "rewards/RewardScrollItem.h"
#include "tests/game/GameHarness.h"

namespace {

GameMgr* Game() {
    eng::GameObject* g = eng::GameObject::Find("GameMgr");
    return g ? g->GetComponent<GameMgr>() : nullptr;
}

// Both drivers together, as a headless autoplay run has them: after the tutorial a game is played, its end
// brought about, the results panel's chain and home button lead back to the main screen and from there into
// a second game.
TEST(FrontendLoopTest, AutoplayGoesHomeFromTheResultsAndIntoASecondGame) {
    GameHarness h;
    PlayAutoplay::Install();
    FrontendAutoplay::Install();
    h.engine().config().autoplay = true;
    h.LoadScene("Logo");
    auto drive = [] {
        PlayAutoplay::Tick();
        FrontendAutoplay::Tick();
    };
    ASSERT_TRUE(h.RunUntil(
        [&] {
            drive();
            return eng::SceneManager::GetActiveScene().name() == "Play" && Game() && Game()->GameLevel >= 3;
        },
        60 * 240));
    // The oldest row stands on the bottom line with a block that counts: the next move ends the game.
    eng::GameObject* obj = eng::GameObject::Create("Row", eng::GameObject::Find("AllBlock"));
    auto* row = obj->AddComponent<ParentBlockCtrl>();
    row->ParentNum = 0;
    eng::GameObject::Create("Block", obj)->AddComponent<BlockBaseCtrl>();
    Game()->BlockMgr()->BlockParent.insert(Game()->BlockMgr()->BlockParent.begin(), row);
    ASSERT_TRUE(h.RunUntil(
        [&] {
            drive();
            return FrontendAutoplay::games() == 2;
        },
        60 * 120))
        << FrontendAutoplay::Summary();
    EXPECT_EQ(FrontendAutoplay::returns(), 1);
    // The road ends at the first game; the two scenes after it are counted.
    EXPECT_NE(
        FrontendAutoplay::Summary().find(
            "road=Logo>Login>Tutorial>Main>Stage>Main>Collection>Main>Credit>Main>Store>Main>Play>...15 "),
        std::string::npos)
        << FrontendAutoplay::Summary();
}

// A run that never reaches a game keeps the first 32 scenes of its road and counts the rest, so the summary
// line stays short however long the run.
TEST(FrontendLoopTest, ALongRoadKeepsItsFirstScenesAndCountsTheRest) {
    GameHarness h;
    fetest::NewPlayer(h);
    FrontendAutoplay::Install();
    for (int i = 0; i < 200; ++i)
        h.LoadScene(i % 2 ? "Credit" : "Main");
    ASSERT_EQ(FrontendAutoplay::path().size(), 32u);
    EXPECT_EQ(FrontendAutoplay::scenes(), 200u);
    std::string road = "road=Main";
    for (int i = 1; i < 32; ++i)
        road += i % 2 ? ">Credit" : ">Main";
    EXPECT_NE(FrontendAutoplay::Summary().find(road + ">...200 "), std::string::npos)
        << FrontendAutoplay::Summary();
}

// A player deep into both reward lists, far more rows claimable than either list shows at once: the driver
// drags each list to the rows out of sight and claims every claimable row once, and no locked one.
TEST(FrontendLoopTest, AutoplayClaimsEveryClaimableRowOfBothLists) {
    GameHarness h;
    fetest::NewPlayer(h);
    // Coins and jellybeans only: a box would pay what its roll draws.
    DataMgr* dm = DataMgr::Instance();
    auto& userRows = dm->DataUserReward->rootData.UserRewardClass.ListUserRewardData;
    auto& totalRows = dm->DataTotalReward->rootData.TotalRewardClass.ListTotalRewardData;
    for (auto& r : userRows)
        r.rainbowbox = r.goldbox = r.silverbox = 0;
    for (auto& r : totalRows)
        r.rainbowbox = r.goldbox = r.silverbox = 0;
    constexpr int kLevel = 27, kTotal = 1500;
    std::set<int32_t> wantLevels, wantTotals;
    int64_t gold = 0, cash = 0;
    for (const auto& r : userRows)
        if (r.user_level != 1 && r.user_level <= kLevel) {
            wantLevels.insert(r.user_level);
            gold += r.gold;
            cash += r.cash;
        }
    for (const auto& r : totalRows)
        if (r.total <= kTotal) {
            wantTotals.insert(r.total);
            gold += r.gold;
            cash += r.cash;
        }
    // Rows deep in both lists, and locked rows after them.
    ASSERT_GT(wantLevels.size(), 20u);
    ASSERT_LT(wantLevels.size() + 1, userRows.size());
    ASSERT_GT(wantTotals.size(), 6u);
    ASSERT_LT(wantTotals.size(), totalRows.size());
    UserData::set_UserLevel(kLevel);
    cStageMode modes = UserData::StageMode();
    modes.listStageMode.front().StageBestLevel = kTotal;
    UserData::set_StageMode(modes);
    const int64_t coins = UserData::Coin(), jellybeans = UserData::JellyBean();

    FrontendAutoplay::Install();
    h.engine().config().autoplay = true;
    h.LoadScene("Main");
    const size_t rows = wantLevels.size() + wantTotals.size();
    EXPECT_TRUE(h.RunUntil(
        [&] {
            FrontendAutoplay::Tick();
            return static_cast<size_t>(RewardScrollItem::Claims()) == rows &&
                   !RewardScrollItem::HandOutRunning() && UserData::OwedReward().empty();
        },
        60 * 600))
        << RewardScrollItem::Claims() << " of " << rows << " rows claimed";
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name(), "Main");

    std::vector<int32_t> levels, totals;
    for (const auto& g : UserData::UserReward().listGetUserReward)
        levels.push_back(g.Level);
    for (const auto& g : UserData::TotalReward().listGetTotalReward)
        totals.push_back(g.Total);
    std::sort(levels.begin(), levels.end());
    std::sort(totals.begin(), totals.end());
    // Each claimable row once, none twice, no locked one.
    EXPECT_EQ(levels, std::vector<int32_t>(wantLevels.begin(), wantLevels.end()));
    EXPECT_EQ(totals, std::vector<int32_t>(wantTotals.begin(), wantTotals.end()));
    EXPECT_EQ(RewardScrollItem::Claims(), static_cast<int32_t>(rows));
    EXPECT_EQ(UserData::Coin() - coins, gold);
    EXPECT_EQ(UserData::JellyBean() - jellybeans, cash);
}

}  // namespace
