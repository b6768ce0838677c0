#include <gtest/gtest.h>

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

// A player past many rows of both reward lists: the driver drags each list to the rows out of sight and
// claims every claimable row of both, each hand-out seen through.
TEST(FrontendLoopTest, AutoplayClaimsEveryClaimableRowOfBothLists) {
    GameHarness h;
    fetest::NewPlayer(h);
    // Gold only, so that a hand-out is one message.
    DataMgr* dm = DataMgr::Instance();
    for (auto& r : dm->DataUserReward->rootData.UserRewardClass.ListUserRewardData) {
        r.rainbowbox = r.goldbox = r.silverbox = r.cash = 0;
        r.gold = 10;
    }
    for (auto& r : dm->DataTotalReward->rootData.TotalRewardClass.ListTotalRewardData) {
        r.rainbowbox = r.goldbox = r.silverbox = r.cash = 0;
        r.gold = 10;
    }
    constexpr int kLevel = 12, kTotal = 1000;
    size_t userRows = 0, totalRows = 0;
    for (const auto& r : dm->DataUserReward->rootData.UserRewardClass.ListUserRewardData)
        userRows += r.user_level != 1 && r.user_level <= kLevel;
    for (const auto& r : dm->DataTotalReward->rootData.TotalRewardClass.ListTotalRewardData)
        totalRows += r.total <= kTotal;
    ASSERT_GT(userRows, 4u);  // more than the list shows at once
    ASSERT_GT(totalRows, 4u);
    UserData::set_UserLevel(kLevel);
    cStageMode modes = UserData::StageMode();
    modes.listStageMode.front().StageBestLevel = kTotal;
    UserData::set_StageMode(modes);
    FrontendAutoplay::Install();
    h.engine().config().autoplay = true;
    h.LoadScene("Main");
    auto claimed = [] {
        return std::pair{UserData::UserReward().listGetUserReward.size(),
                         UserData::TotalReward().listGetTotalReward.size()};
    };
    EXPECT_TRUE(h.RunUntil(
        [&] {
            FrontendAutoplay::Tick();
            return claimed() == std::pair{userRows, totalRows};
        },
        60 * 300))
        << claimed().first << " level rows and " << claimed().second << " total rows claimed";
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name(), "Main");
}

}  // namespace
