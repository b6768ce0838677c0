#include <gtest/gtest.h>

#include "../game/screens/FrontendTestSupport.h"
#include "blocks/BlockBaseCtrl.h"
#include "blocks/BlockMgr.h"
#include "blocks/ParentBlockCtrl.h"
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

}  // namespace
