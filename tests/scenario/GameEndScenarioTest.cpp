#include <gtest/gtest.h>

#include <cmath>

#include "../game/EndTestSupport.h"
#include "data/GoldRatioData.h"
#include "engine/render/Camera.h"
#include "play/BallMgr.h"

using endtest::EndScene;

namespace {

eng::Vector2 Screen(eng::Vector2 world) {
    eng::Vector3 s = eng::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
    return {s.x, s.y};
}

void Fire(EndScene& s, float degrees) {
    eng::Vector3 p = s.gm()->ObjFirstDownBall()->transform()->position();
    const float r = degrees * 3.14159265f / 180.f;
    eng::Vector2 at = Screen({p.x + 300 * std::cos(r), p.y + 300 * std::sin(r)});
    s.h.Touch(eng::test::Harness::Phase::Began, at);
    s.h.Step();
    s.h.Touch(eng::test::Harness::Phase::Ended, at);
    s.h.Step();
}

}  // namespace

// A game of the default stage played to its end: the oldest row reaches the bottom line, the payout is
// stored, the results panel opens and its restart begins a new game in the same scene.
TEST(GameEndScenario, GameEndsInTheResultsPanelAndRestarts) {
    EndScene s;
    s.SetDeck(endtest::Deck({2, 1, 0, 0}));
    UserData::set_StartStage(UserData::StageMode().listStageMode.front().StageName.value_or("Pipe"));
    UserData::set_StartStageTurn("1");
    UserData::set_Coin(100);
    UserData::set_UserLevel(1);
    UserData::set_CurrentLevelExp(0);
    s.Start();
    // Volleys straight up until the rows reach the bottom line.
    bool over = false;
    for (int turn = 0; turn < 40 && !over; ++turn) {
        Fire(s, 90.f);
        over = s.h.RunUntil(
                   [&] { return s.gm()->ObjGameOver->activeSelf() || s.ui()->objTouchControl->activeSelf(); },
                   4000) &&
               s.gm()->ObjGameOver->activeSelf();
    }
    ASSERT_TRUE(over);
    const int ended = s.gm()->GameLevel;
    // The first row needs eight moves to reach the bottom line.
    EXPECT_GE(ended, 8);
    const auto gold = static_cast<int64_t>((GameModeBase::GetGoldSum(ended) - GameModeBase::GetGoldSum(1)) *
                                               s.data->DataGoldRatio->fGoldRatio +
                                           s.gm()->fGetGold());
    EXPECT_EQ(UserData::Coin(), 100 + gold);
    EXPECT_GT(gold, 0);
    EXPECT_EQ(s.panel()->lnBounsGold(), gold);
    EXPECT_EQ(UserData::StartStageBestLevel(), std::to_string(ended));
    ASSERT_TRUE(s.h.RunUntil([&] { return !s.panel()->TouchBlock->activeSelf(); }, 600));
    const int expGain = static_cast<int>(GameModeBase::GetExpSum(ended) - GameModeBase::GetExpSum(1));
    EXPECT_GT(expGain, 0);
    EXPECT_EQ(UserData::UserLevel() > 1 || UserData::CurrentLevelExp() == expGain, true);
    EXPECT_TRUE(s.h.HasLog("nAllGold = " + std::to_string(gold)));

    s.h.Tap("GameResult/RestartButton");
    ASSERT_TRUE(s.WaitForAim());
    EXPECT_FALSE(s.gm()->ObjGameOver->activeSelf());
    EXPECT_EQ(s.gm()->GameLevel, 1);
    EXPECT_EQ(s.gm()->BallMgr()->ListBall().size(), 1u);
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name(), "Play");
}
