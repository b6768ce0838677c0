#include <gtest/gtest.h>

#include "PlayTestSupport.h"

namespace {

struct StartCase {
    const char* saved;
    int balls;
};

void PrintTo(const StartCase& c, std::ostream* os) {
    *os << '"' << c.saved << '"';
}

class GameStartTest : public ::testing::TestWithParam<StartCase> {};

// A game makes as many balls as its start turn, and its first turn is that turn. A saved turn that is not a
// whole number of at least 1 starts the game at turn 1 instead of stopping it.
TEST_P(GameStartTest, BallsAndFirstTurnFollowTheStartTurn) {
    PlayScene s(GetParam().saved);
    EXPECT_EQ(static_cast<int>(s.balls()->ListBall().size()), GetParam().balls);
    EXPECT_EQ(s.gm()->StartGameLevel, GetParam().balls);
    EXPECT_EQ(s.gm()->GameLevel, GetParam().balls);
    EXPECT_EQ(s.ui()->_ScoreLabel->text(), std::to_string(GetParam().balls));
    EXPECT_EQ(s.ui()->_BallLabel->text(), std::to_string(GetParam().balls));
    EXPECT_EQ(s.gm()->AllBallCount, GetParam().balls);
    // Every ball rests at the launch point; only the launch ball shows.
    int shown = 0;
    for (auto& b : s.balls()->ListBall()) {
        EXPECT_FLOAT_EQ(b->transform()->position().y, -406.f);
        EXPECT_EQ(b->transform()->parent()->gameObject()->name(), "AllBall");
        shown += b->activeSelf() ? 1 : 0;
    }
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(s.ball(0)->name(), "1");
}

INSTANTIATE_TEST_SUITE_P(Turns, GameStartTest,
                         ::testing::Values(StartCase{"1", 1}, StartCase{"50", 50}, StartCase{"abc", 1},
                                           StartCase{"12x", 1}, StartCase{"0", 1}, StartCase{"", 1}));

TEST(GameStart, ParseStartTurnIsChecked) {
    EXPECT_EQ(GameMgr::ParseStartTurn("7"), 7);
    EXPECT_EQ(GameMgr::ParseStartTurn(" 7"), std::nullopt);
    EXPECT_EQ(GameMgr::ParseStartTurn("-2"), std::nullopt);
    EXPECT_EQ(GameMgr::ParseStartTurn("99999999999999"), std::nullopt);
}

TEST(GameStart, TheSceneHoldsItsNamedObjects) {
    PlayScene s("1", false);
    for (const char* name :
         {"GameMgr",   "BlockMgr",  "BallMgr",   "CharMgr",       "PoolMgr",    "UIMgr",    "AniMgr",
          "SoundMgr",  "CalcBlock", "GameMode",  "Prize_reward",  "AllBall",    "AllBlock", "Freeze_All",
          "Scripts",   "UI_Top2",   "UI_Top3",   "UI_Ball_Image", "BottomWall", "TopWall",  "LeftWall",
          "RightWall", "WallMgr",   "BallLabel", "ScoreLabel"})
        EXPECT_NE(s.h.Find(name), nullptr) << name;
    // The mode is made at the first new game; a restart leaves one mode on the object.
    ASSERT_TRUE(s.WaitForAim());
    s.mode()->ReStart();
    s.h.Step();
    EXPECT_EQ(s.h.Find("GameMode")->GetComponents<GameModeBase>().size(), 1u);
}

}  // namespace
