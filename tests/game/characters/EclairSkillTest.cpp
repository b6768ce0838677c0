#include <gtest/gtest.h>

#include "ShotSkillSupport.h"
#include "blocks/BlackHoleBaseCtrl.h"
#include "characters/EclairSkill.h"
#include "characters/GameModeEclair.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "play/UIMgr.h"

using shottest::BT;
using shottest::kEclair;
using shottest::ShotScene;

namespace {

EclairSkill* Eclair(ShotScene& s) {
    return static_cast<EclairSkill*>(s.skill());
}
eng::Animator* Floor(ShotScene& s) {
    eng::GameObject* f = Eclair(s)->ObjLongEclair.get();
    return f ? f->GetComponent<eng::Animator>() : nullptr;
}

}  // namespace

// The floor stands the level value in seconds from the fire: it blinks at 80 % of that time, breaks just
// after it, and a pause holds the time still.
TEST(Eclair, TheFloorLastsTheLevelValueFromTheFire) {
    for (bool pause : {false, true}) {
        ShotScene s({kEclair});
        s.ClearBoard();
        s.skill()->SkillLevelData = 5;
        ASSERT_TRUE(s.UseToAim());
        ASSERT_TRUE(Floor(s));
        // Aiming for a while does not shorten the floor.
        s.h.RunFor(1);
        s.Fire(70);
        if (pause) {
            eng::Time::set_timeScale(0);
            s.h.RunFor(3);
            EXPECT_NE(Floor(s)->currentClip(), "blink");
            eng::Time::set_timeScale(1);
        }
        s.h.RunFor(3.95f);
        EXPECT_NE(Floor(s)->currentClip(), "blink") << pause;
        s.h.RunFor(0.07f);
        EXPECT_EQ(Floor(s)->currentClip(), "blink") << pause;
        s.h.RunFor(0.93f);
        EXPECT_NE(Floor(s)->currentClip(), "break") << pause;
        EXPECT_TRUE(dynamic_cast<GameModeEclair*>(s.mode()));
        s.h.RunFor(0.07f);
        EXPECT_EQ(Floor(s)->currentClip(), "break") << pause;
        // The break's end hands over to the normal mode; the balls then land and the next turn begins.
        const int turn = s.gm()->GameLevel;
        ASSERT_TRUE(s.h.RunUntil([&] { return !Eclair(s)->ObjLongEclair; }, 120));
        EXPECT_EQ(s.mode(), s.gm()->GMNormal.get());
        EXPECT_FALSE(s.skill()->bSkillCurrentUse());
        ASSERT_TRUE(s.WaitForAim(1800));
        EXPECT_EQ(s.gm()->GameLevel, turn + 1);
        EXPECT_FALSE(s.ModeObjectLeft(GameModeEclair::kName));
    }
}

// No ball lands while the floor stands.
TEST(Eclair, NoBallLandsOnTheFloor) {
    ShotScene s({kEclair});
    s.ClearBoard();
    s.SetBalls(5);
    s.skill()->SkillLevelData = 4;
    ASSERT_TRUE(s.UseToAim());
    s.Fire(80);
    s.h.RunFor(3.9f);
    EXPECT_EQ(s.gm()->DownBallCount(), 0);
    int flying = 0;
    for (auto& b : s.balls()->ListBall())
        if (b->activeSelf() && !b->GetComponent<eng::Rigidbody2D>()->isKinematic()) ++flying;
    EXPECT_EQ(flying, 5);
}

// A recall, before or after the fire, takes the floor away and gives the aim back in the same turn from the
// turn's launch point; swallowed balls come home too and the volley fired again counts them afresh.
TEST(Eclair, ARecallGivesTheVolleyBack) {
    for (bool fired : {false, true}) {
        ShotScene s({kEclair});
        s.ClearBoard();
        s.SetBalls(4);
        ParentBlockCtrl* row = s.Row(3);
        auto* hole = static_cast<BlackHoleBaseCtrl*>(s.Place(BT::eBlackHole, row, 0));
        s.Settle(row, 3);
        const eng::Vector3 at = s.launch()->transform()->position();
        ASSERT_TRUE(s.UseToAim());
        const int turn = s.gm()->GameLevel;
        if (fired) {
            s.Fire(60);
            s.h.RunFor(0.5f);
            hole->DisableBall(s.balls()->ListBall()[1].get());
        }
        s.ui()->ReturnBallButton();
        ASSERT_TRUE(s.WaitForAim(120)) << fired;
        EXPECT_EQ(s.gm()->GameLevel, turn);
        EXPECT_FALSE(s.buttonsCovered());
        EXPECT_FALSE(Eclair(s)->ObjLongEclair);
        EXPECT_FALSE(s.skill()->bSkillCurrentUse());
        EXPECT_EQ(s.mode(), s.gm()->GMNormal.get());
        EXPECT_EQ(BlackHoleBaseCtrl::nDisableBallCount, 0);
        for (auto& b : s.balls()->ListBall()) {
            EXPECT_FLOAT_EQ(b->transform()->position().x, at.x) << fired;
            EXPECT_FLOAT_EQ(b->transform()->position().y, at.y) << fired;
        }
        s.h.Step();
        EXPECT_FALSE(s.ModeObjectLeft(GameModeEclair::kName));
    }
}

// Every ball swallowed while the floor stands: the mode hands back first, and the next turn runs to its
// aim in the normal mode.
TEST(Eclair, AllSwallowedStartsTheNextTurnInTheNormalMode) {
    ShotScene s({kEclair});
    s.ClearBoard();
    ParentBlockCtrl* row = s.Row(3);
    auto* hole = static_cast<BlackHoleBaseCtrl*>(s.Place(BT::eBlackHole, row, 6));
    s.Settle(row, 3);
    s.skill()->SkillLevelData = 30;
    ASSERT_TRUE(s.UseToAim());
    // Gold won by the volley is placed at the next turn start.
    s.gm()->GameLevel = 9;
    s.gm()->set_GoldNum(2);
    s.Fire(60);
    s.h.RunFor(0.3f);
    hole->DisableBall(s.launch());
    EXPECT_EQ(s.mode(), s.gm()->GMNormal.get());
    EXPECT_FALSE(Eclair(s)->ObjLongEclair);
    ASSERT_TRUE(s.WaitForAim(600));
    EXPECT_EQ(s.gm()->GameLevel, 10);
    EXPECT_EQ(s.gm()->GoldNum(), 0);
    EXPECT_FALSE(s.ModeObjectLeft(GameModeEclair::kName));
}
