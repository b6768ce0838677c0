#include <gtest/gtest.h>

#include "../game/screens/FrontendTestSupport.h"
#include "engine/core/SceneManager.h"
#include "qa/FrontendAutoplay.h"
#include "save/UserData.h"
#include "tests/game/GameHarness.h"

namespace {

// The autoplay driver takes a first run from the first scene through sign-in, a new player and the
// title to the main screen, and from there into a game.
TEST(FrontendFlowTest, AutoplayGoesFromTheFirstSceneIntoAGame) {
    GameHarness h;
    FrontendAutoplay::Install();
    fetest::EnsurePlayScene();
    h.engine().config().autoplay = true;
    h.LoadScene("Logo");
    ASSERT_TRUE(h.RunUntil(
        [] {
            FrontendAutoplay::Tick();
            return FrontendAutoplay::games() == 1;
        },
        60 * 30));
    const auto& road = FrontendAutoplay::path();
    ASSERT_GE(road.size(), 4u);
    EXPECT_EQ(road[0], "Logo");
    EXPECT_EQ(road[1], "Login");
    EXPECT_EQ(road[2], "Main");
    EXPECT_EQ(road[3], "Play");
    EXPECT_TRUE(UserData::Tutorial().isTutorial());
    EXPECT_NE(FrontendAutoplay::Summary().find("games=1"), std::string::npos);
    EXPECT_NE(FrontendAutoplay::Summary().find("road=Logo>Login>Main>Play"), std::string::npos);
}

}  // namespace
