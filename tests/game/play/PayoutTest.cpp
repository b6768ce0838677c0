#include <gtest/gtest.h>

#include "../EndTestSupport.h"
#include "data/GoldLevelData.h"
#include "data/GoldRatioData.h"
#include "engine/ui/BoxCollider.h"

using endtest::EndScene;

namespace {

// Gold rows (turn, private, sum) = (1, 1, 1), (2, 1, 3), (3, 2, 5) and a ratio of 1.5.
void SmallGoldTable(DataMgr* data) {
    ASSERT_TRUE(data->DataGoldLevel->ReadJson(
        R"({"GoldLevelClass":{"ListGoldLevelData":[{"turn":1,"turngold_private":1,"turngold_sum":1},)"
        R"({"turn":2,"turngold_private":1,"turngold_sum":3},{"turn":3,"turngold_private":2,"turngold_sum":5}]}})"));
    ASSERT_TRUE(data->DataGoldRatio->ReadJson(R"({"GoldRatioDataClass":{"blockgold_ratio":1.5}})"));
}

// The oldest row stands on the bottom line holding a block that counts for game over.
void EndTheGame(EndScene& s) {
    s.BlockOnTheBottomLine();
    s.ContinueUsed();
    s.mode()->GameOverCheck();
}

void Played(EndScene& s, int start, int end, float picked) {
    s.gm()->StartGameLevel = start;
    s.gm()->GameLevel = end;
    s.ui()->SetScore(end);
    s.gm()->set_fGetGold(picked);
}

bool RestartUsable(EndScene& s) {
    return s.panel()->objRestartButton->GetComponent<eng::BoxCollider>()->enabled();
}

}  // namespace

// Turn 1 to turn 5 past the table's last row, 4 gold picked up, the coin queen in the deck: 16 + 4.
TEST(Payout, WorkedExample) {
    EndScene s;
    s.SetDeck(endtest::Deck({2, 20, 0, 0}));
    s.Start();
    SmallGoldTable(s.data);
    UserData::set_Coin(1000);
    Played(s, 1, 5, 4.f);
    s.h.ClearLog();
    EndTheGame(s);
    EXPECT_EQ(UserData::Coin(), 1020);
    EXPECT_EQ(s.panel()->lnBounsGold(), 20);
    EXPECT_TRUE(s.h.HasLog("nAllGold = 16nCoinQueenGold = 4"));
    EXPECT_TRUE(s.gm()->ObjGameOver->activeSelf());
    EXPECT_FALSE(s.ui()->objTouchControl->activeSelf());
    EXPECT_TRUE(s.gm()->ObjSkillBlock()->activeSelf());
}

struct Game {
    const char* name;
    int start, end;
    float picked;
    bool coinQueen;
    const char* best;
    const char* lock;
    int idx;
    int64_t coins;
    // Expected.
    int64_t paid;
    const char* bestAfter;
    bool restart;
    const char* startTurnAfter;
};

// Gold counts from the start turn; the best turn is kept only when beaten; the start turn stays only while
// locked and covered by the coins.
TEST(Payout, TableOfGames) {
    const Game games[] = {
        // S(35) - S(20) = 69 - 39 = 30, times 1.5.
        {"from turn 20", 20, 35, 0, false, "40", "Unlock", 0, 0, 45, "40", true, "1"},
        {"coin queen on 99", 3, 3, 99, true, "0", "Unlock", 0, 0, 128, "3", true, "1"},
        {"no coin queen on 99", 3, 3, 99, false, "0", "Unlock", 0, 0, 99, "3", true, "1"},
        {"best beaten", 1, 12, 0, false, "10", "Unlock", 0, 0, 33, "12", true, "1"},
        {"best not beaten", 1, 8, 0, false, "10", "Unlock", 0, 0, 21, "10", true, "1"},
        // Locked start turn 3 (price 300): 200 coins after the payout do not cover it, 400 do.
        {"lock not covered", 2, 2, 0, false, "0", "Lock", 2, 200, 0, "2", false, "1"},
        {"lock covered", 2, 2, 0, false, "0", "Lock", 2, 400, 0, "2", true, "20"},
    };
    for (const Game& g : games) {
        EndScene s;
        s.SetDeck(endtest::Deck({g.coinQueen ? 20 : 2, 0, 0, 0}));
        s.Start();
        SmallGoldTable(s.data);
        UserData::set_StartStageBestLevel(g.best);
        UserData::set_StartStageTurnLock(g.lock);
        UserData::set_StartStageTurnIDX(g.idx);
        UserData::set_StartStageTurn("20");
        UserData::set_Coin(g.coins);
        Played(s, g.start, g.end, g.picked);
        EndTheGame(s);
        EXPECT_EQ(UserData::Coin() - g.coins, g.paid) << g.name;
        EXPECT_EQ(UserData::StartStageBestLevel(), g.bestAfter) << g.name;
        EXPECT_EQ(RestartUsable(s), g.restart) << g.name;
        EXPECT_EQ(UserData::StartStageTurn(), g.startTurnAfter) << g.name;
        if (std::string(g.startTurnAfter) == "1") {
            EXPECT_EQ(UserData::StartStageTurnLock(), "Unlock") << g.name;
        }
    }
}

// Experience for the turns played is added to the player's experience; the panel gets the values before.
TEST(Payout, ExperienceForTheTurnsPlayed) {
    EndScene s;
    s.SetDeck(endtest::Deck({2, 0, 0, 0}));
    s.Start();
    UserData::set_UserLevel(2);
    UserData::set_CurrentLevelExp(7);
    Played(s, 1, 9, 0);
    const auto gain = static_cast<int32_t>(GameModeBase::GetExpSum(9) - GameModeBase::GetExpSum(1));
    ASSERT_GT(gain, 0);
    EndTheGame(s);
    EXPECT_EQ(s.panel()->nPreUserLevel, 2);
    EXPECT_EQ(s.panel()->nPreUserCurrentExp, 7);
}
