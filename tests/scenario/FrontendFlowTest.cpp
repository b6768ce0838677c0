#include <gtest/gtest.h>

#include "../game/screens/FrontendTestSupport.h"
#include "characters/Character.h"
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
    ASSERT_GE(road.size(), 13u);
    EXPECT_EQ(road[0], "Logo");
    EXPECT_EQ(road[1], "Login");
    EXPECT_EQ(road[2], "Tutorial");
    EXPECT_EQ(road[3], "Main");
    // One look into the mode list, the collection (with one edit), the options (which end in the credits)
    // and the store before the first game, each back to the main screen.
    EXPECT_EQ(road[4], "Stage");
    EXPECT_EQ(road[5], "Main");
    EXPECT_EQ(road[6], "Collection");
    EXPECT_EQ(road[7], "Main");
    EXPECT_EQ(road[8], "Credit");
    EXPECT_EQ(road[9], "Main");
    EXPECT_EQ(road[10], "Store");
    EXPECT_EQ(road[11], "Main");
    EXPECT_EQ(road[12], "Play");
    EXPECT_EQ(FrontendAutoplay::edits(), 1);
    // In the mode list the driver tapped the chosen mode's row: the mode stays.
    EXPECT_EQ(UserData::StartStage(), "Pipe");
    EXPECT_TRUE(UserData::Tutorial().isTutorial());
    EXPECT_EQ(beansAfter, beansBefore + 200);
    EXPECT_NE(FrontendAutoplay::Summary().find("games=1"), std::string::npos);
    EXPECT_NE(FrontendAutoplay::Summary().find(
                  "road=Logo>Login>Tutorial>Main>Stage>Main>Collection>Main>Credit>Main>Store>Main>Play"),
              std::string::npos);
    EXPECT_NE(FrontendAutoplay::Summary().find("tutorial=12"), std::string::npos);

    // The character the collection put into slot 0 plays in the first place of the game.
    const cTabCharList decks = UserData::TabCharList();
    ASSERT_EQ(decks.UserStartCharListNum, 1);
    ASSERT_TRUE(decks.TabUserChar1.at(0).cUserChar.has_value());
    const int32_t chosen = decks.TabUserChar1[0].cUserChar->char_id();
    Character* first = nullptr;
    ASSERT_TRUE(h.RunUntil(
        [&] {
            eng::GameObject* slot = eng::GameObject::Find("CharacterParent/OneChar");
            first = slot ? slot->GetComponentInChildren<Character>(false) : nullptr;
            return first != nullptr;
        },
        120));
    EXPECT_EQ(first->nCharID, chosen);
}

}  // namespace
