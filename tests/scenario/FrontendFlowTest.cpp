#include <gtest/gtest.h>

#include <string>
#include <vector>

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
    // After the tutorial, one look into the mode list, the collection (with one edit), the options (which
    // end in the credits) and the store before the first game, each back to the main screen.
    EXPECT_EQ(std::vector<std::string>(road.begin(), road.begin() + 13),
              (std::vector<std::string>{"Logo", "Login", "Tutorial", "Main", "Stage", "Main", "Collection",
                                        "Main", "Credit", "Main", "Store", "Main", "Play"}));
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
