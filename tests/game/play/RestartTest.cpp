#include <gtest/gtest.h>

#include "../EndTestSupport.h"
#include "blocks/BlockMgr.h"
#include "play/BallMgr.h"

using endtest::EndScene;

// The results panel's restart: balls, rows, interface and every skill reset, the start turn paid again,
// one walk-in and one first turn.
TEST(Restart, FromTheResultsPanelBeginsANewGameInTheSameScene) {
    EndScene s;
    s.SetDeck(endtest::Deck({2, 1, 0, 0}));
    UserData::set_StartStageTurn("20");
    UserData::set_StartStageTurnIDX(2);
    UserData::set_StartStageTurnLock(UserData::strLock);
    UserData::set_Coin(5000);
    s.Start();
    EXPECT_EQ(UserData::Coin(), 5000 - 300);
    EXPECT_EQ(s.gm()->BallMgr()->ListBall().size(), 20u);
    Skill* skill = s.chars()[0]->skill.get();
    skill->MinusSkillTurn(1000);
    ASSERT_EQ(skill->SkillTurn, 0);
    s.gm()->GameLevel = 26;
    s.ui()->SetScore(26);
    // The oldest row is on the bottom line with a block that counts.
    s.BlockOnTheBottomLine()->set_BlockType(PoolMgr::BlockType::eBlock);
    s.ContinueUsed();
    s.mode()->GameOverCheck();
    ASSERT_TRUE(s.gm()->ObjGameOver->activeSelf());
    const int64_t afterPayout = UserData::Coin();
    // The chain ends before the buttons are free.
    ASSERT_TRUE(s.h.RunUntil([&] { return !s.panel()->TouchBlock->activeSelf(); }, 600));

    s.h.ClearLog();
    s.h.Tap("GameResult/RestartButton");
    s.h.Step();
    EXPECT_FALSE(s.gm()->ObjGameOver->activeSelf());
    EXPECT_TRUE(s.gm()->BlockMgr()->BlockParent.empty());
    EXPECT_EQ(UserData::Coin(), afterPayout - 300);
    EXPECT_EQ(skill->SkillTurn, 36);
    EXPECT_EQ(s.ui()->GetScore(), 0);
    EXPECT_TRUE(s.h.HasLog("--reset ------- count =0"));
    ASSERT_TRUE(s.WaitForAim());
    EXPECT_EQ(s.gm()->GameLevel, 20);
    EXPECT_EQ(s.gm()->BallMgr()->ListBall().size(), 20u);
    EXPECT_EQ(s.h.CountLog("Logic Game Start"), 1);
    EXPECT_EQ(s.chars().size(), 2u);
}
