#include <gtest/gtest.h>

#include "../game/screens/FrontendTestSupport.h"
#include "engine/core/SceneManager.h"
#include "qa/FrontendAutoplay.h"
#include "qa/PlayAutoplay.h"
#include "save/UserData.h"
#include "tests/game/GameHarness.h"

namespace {

// The autoplay driver takes a first run from the first scene through sign-in, a new player, the title and
// the story through the whole tutorial, which pays 200 jellybeans once, to the main screen, and from there
// into a game.
TEST(FrontendFlowTest, AutoplayGoesFromTheFirstSceneIntoAGame) {
    GameHarness h;
    PlayAutoplay::Install();
    FrontendAutoplay::Install();
    h.engine().config().autoplay = true;
    h.LoadScene("Logo");
    int64_t beansBefore = -1, beansAfter = -1;
    ASSERT_TRUE(h.RunUntil(
        [&] {
            PlayAutoplay::Tick();
            FrontendAutoplay::Tick();
            const std::string& scene = eng::SceneManager::GetActiveScene().name();
            if (beansBefore < 0 && scene == "Tutorial") beansBefore = UserData::JellyBean();
            if (beansBefore >= 0 && beansAfter < 0 && scene == "Main") beansAfter = UserData::JellyBean();
            return FrontendAutoplay::games() == 1;
        },
        60 * 180))
        << FrontendAutoplay::Summary();
    const auto& road = FrontendAutoplay::path();
    ASSERT_GE(road.size(), 11u);
    EXPECT_EQ(road[0], "Logo");
    EXPECT_EQ(road[1], "Login");
    EXPECT_EQ(road[2], "Tutorial");
    EXPECT_EQ(road[3], "Main");
    // One look into the mode list, the options (which end in the credits) and the store before the first
    // game, each back to the main screen.
    EXPECT_EQ(road[4], "Stage");
    EXPECT_EQ(road[5], "Main");
    EXPECT_EQ(road[6], "Credit");
    EXPECT_EQ(road[7], "Main");
    EXPECT_EQ(road[8], "Store");
    EXPECT_EQ(road[9], "Main");
    EXPECT_EQ(road[10], "Play");
    // In the mode list the driver tapped the chosen mode's row: the mode stays.
    EXPECT_EQ(UserData::StartStage(), "Pipe");
    EXPECT_TRUE(UserData::Tutorial().isTutorial());
    EXPECT_EQ(beansAfter, beansBefore + 200);
    EXPECT_NE(FrontendAutoplay::Summary().find("games=1"), std::string::npos);
    EXPECT_NE(FrontendAutoplay::Summary().find(
                  "road=Logo>Login>Tutorial>Main>Stage>Main>Credit>Main>Store>Main>Play"),
              std::string::npos);
    EXPECT_NE(FrontendAutoplay::Summary().find("tutorial=12"), std::string::npos);
}

}  // namespace
