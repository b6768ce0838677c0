#include <gtest/gtest.h>

#include "ShotSkillSupport.h"
#include "blocks/BlackHoleBaseCtrl.h"
#include "characters/DonutBallCtrl.h"
#include "characters/DonutSkill.h"
#include "characters/GameModeDonut.h"

using shottest::BT;
using shottest::kDonut;
using shottest::ShotScene;

namespace {

GameModeDonut* Donut(ShotScene& s) {
    return dynamic_cast<GameModeDonut*>(s.mode());
}

}  // namespace

// The donut ball stands in for the launch ball; fired alone, it hands the turn back at the bottom with
// the player's launch ball where it was and the volley counted against the whole list again.
TEST(Donut, AShotBeforeTheTurnsVolley) {
    ShotScene s({kDonut});
    s.ClearBoard();
    s.SetBalls(10);
    eng::GameObject* own = s.launch();
    const eng::Vector3 at = own->transform()->position();
    ASSERT_TRUE(s.UseToAim());
    GameModeDonut* mode = Donut(s);
    ASSERT_TRUE(mode);
    eng::GameObject* donut = mode->objDonutBall.get();
    ASSERT_TRUE(donut);
    EXPECT_EQ(s.launch(), donut);
    EXPECT_FALSE(own->activeSelf());
    EXPECT_EQ(s.gm()->AllBallCount, 1);
    EXPECT_EQ(donut->GetComponent<BallCtrl>()->BallPower, 1);
    EXPECT_FLOAT_EQ(donut->transform()->position().y, DonutSkill::kBallY);
    const int turn = s.gm()->GameLevel;
    s.Fire(70);
    ASSERT_TRUE(s.h.RunUntil([&] { return !s.skill()->bSkillCurrentUse(); }, 1200));
    EXPECT_EQ(s.gm()->GameLevel, turn);
    EXPECT_EQ(s.launch(), own);
    EXPECT_TRUE(own->activeSelf());
    EXPECT_FLOAT_EQ(own->transform()->position().x, at.x);
    EXPECT_EQ(s.gm()->AllBallCount, 10);
    EXPECT_EQ(s.mode(), s.gm()->GMNormal.get());
    EXPECT_TRUE(s.aimOpen());
    EXPECT_FALSE(s.buttonsCovered());
    EXPECT_EQ(s.skill()->SkillTurn, s.skill()->SkillTurnData);
    s.h.Step();
    EXPECT_FALSE(s.ModeObjectLeft(GameModeDonut::kName));
    EXPECT_FALSE(eng::FindObjectOfType<DonutBallCtrl>());

    // The turn's own volley: a ball swallowed before any lands does not end it.
    auto* hole = static_cast<BlackHoleBaseCtrl*>(s.Place(BT::eBlackHole, s.Row(3), 0));
    s.Fire(60);
    s.h.RunFor(0.2f);
    hole->DisableBall(s.balls()->ListBall()[0].get());
    EXPECT_EQ(s.gm()->GameLevel, turn);
    ASSERT_TRUE(s.WaitForAim(1800));
    EXPECT_EQ(s.gm()->GameLevel, turn + 1);
}

// A donut swallowed by a black hole ends the shot with the next turn.
TEST(Donut, ASwallowedDonutEndsWithTheNextTurn) {
    ShotScene s({kDonut});
    s.ClearBoard();
    auto* hole = static_cast<BlackHoleBaseCtrl*>(s.Place(BT::eBlackHole, s.Row(3), 3));
    eng::GameObject* own = s.launch();
    ASSERT_TRUE(s.UseToAim());
    eng::GameObject* donut = Donut(s)->objDonutBall.get();
    const int turn = s.gm()->GameLevel;
    s.Fire(80);
    s.h.Step();
    hole->DisableBall(donut);
    EXPECT_EQ(s.mode(), s.gm()->GMNormal.get());
    EXPECT_FALSE(s.skill()->bSkillCurrentUse());
    ASSERT_TRUE(s.WaitForAim(1800));
    EXPECT_EQ(s.gm()->GameLevel, turn + 1);
    EXPECT_EQ(s.launch(), own);
    EXPECT_FALSE(s.ModeObjectLeft(GameModeDonut::kName));
    EXPECT_FALSE(eng::FindObjectOfType<DonutBallCtrl>());
}

// The shot's end takes the donut off the board once, whatever holds the launch ball by then.
TEST(Donut, TheShotEndsOnce) {
    ShotScene s({kDonut});
    s.ClearBoard();
    s.SetBalls(3);
    eng::GameObject* own = s.launch();
    ASSERT_TRUE(s.UseToAim());
    GameModeDonut* mode = Donut(s);
    eng::Ref<eng::GameObject> donut(mode->objDonutBall.get());
    eng::GameObject* other = s.balls()->ListBall()[2].get();
    s.gm()->set_ObjFirstDownBall(other);
    mode->DeleteDonutBall();
    const int cooldown = s.skill()->SkillTurn;
    s.skill()->SkillTurn = 0;
    mode->DeleteDonutBall();
    EXPECT_EQ(s.skill()->SkillTurn, 0) << "ended twice";
    EXPECT_EQ(cooldown, s.skill()->SkillTurnData);
    s.h.Step();
    EXPECT_FALSE(donut);
    ASSERT_EQ(s.balls()->ListBall().size(), 3u);
    for (auto& b : s.balls()->ListBall())
        EXPECT_TRUE(b);
    EXPECT_EQ(s.launch(), own);
}
