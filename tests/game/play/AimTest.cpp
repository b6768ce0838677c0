#include <gtest/gtest.h>

#include "PlayTestSupport.h"

namespace {

struct ClampCase {
    float in, out;
};
void PrintTo(const ClampCase& c, std::ostream* os) {
    *os << c.in;
}
class AimClampTest : public ::testing::TestWithParam<ClampCase> {};

TEST_P(AimClampTest, ClampsToTenAndHundredSeventy) {
    EXPECT_FLOAT_EQ(BallMgr::ClampAngle(GetParam().in, 10, 170), GetParam().out);
}

// Below the launch ball: 10 on its right (straight down included), 170 on its left.
INSTANTIATE_TEST_SUITE_P(Angles, AimClampTest,
                         ::testing::Values(ClampCase{0, 10}, ClampCase{5, 10}, ClampCase{10, 10},
                                           ClampCase{10.5f, 10.5f}, ClampCase{90, 90}, ClampCase{170, 170},
                                           ClampCase{175, 170}, ClampCase{180, 170}, ClampCase{-1, 10},
                                           ClampCase{-90, 10}, ClampCase{-90.5f, 170}, ClampCase{-180, 170}));

TEST(Aim, TouchTurnsTheLaunchBallAndDrawsThirtyDots) {
    PlayScene s;
    s.h.Touch(eng::test::Harness::Phase::Began, PlayScene::Screen(s.AimPoint(60)));
    s.h.Step();
    EXPECT_NEAR(s.launch()->transform()->rotationZ(), 60, 0.1);
    EXPECT_TRUE(s.gm()->ObjSkillBlock()->activeSelf());
    ASSERT_EQ(s.balls()->ListDot.size(), 30u);
    eng::Vector3 from = s.launch()->transform()->position();
    for (size_t i = 0; i < 30; ++i) {
        EXPECT_TRUE(s.balls()->ListDot[i]->activeSelf());
        EXPECT_NEAR(eng::Vector3::Distance(s.balls()->ListDot[i]->transform()->position(), from),
                    30.f * (i + 1), 0.01);
    }
    // A touch below on the right aims at 10 degrees.
    s.h.Touch(eng::test::Harness::Phase::Moved, PlayScene::Screen({200, -600}));
    s.h.Step();
    EXPECT_NEAR(s.launch()->transform()->rotationZ(), 10, 0.01);
}

TEST(Aim, ReleaseBelowTheBandCancelsAndOverItFires) {
    PlayScene s;
    float bottom = s.balls()->vecBottomWall.y;
    // Exactly 5 below the bottom wall cancels: guide off, skill buttons back, aiming still open.
    s.h.Touch(eng::test::Harness::Phase::Began, PlayScene::Screen(s.AimPoint(45)));
    s.h.Step();
    s.h.Touch(eng::test::Harness::Phase::Ended, PlayScene::Screen({0, bottom - 5}));
    s.h.Step();
    EXPECT_TRUE(s.aimOpen());
    EXPECT_FALSE(s.balls()->ListDot[0]->activeSelf());
    EXPECT_FALSE(s.gm()->ObjSkillBlock()->activeSelf());
    // 4 units below fires along the last aim.
    s.h.Touch(eng::test::Harness::Phase::Began, PlayScene::Screen(s.AimPoint(45)));
    s.h.Step();
    s.h.Touch(eng::test::Harness::Phase::Ended, PlayScene::Screen({0, bottom - 4}));
    s.h.Step(2);
    EXPECT_FALSE(s.aimOpen());
    EXPECT_EQ(s.Launched(), 1);
}

// A release with no aim fires nothing, opens aiming again and gives the skill buttons back.
TEST(Aim, ReleaseWithoutAimGivesSkillButtonsBack) {
    PlayScene s;
    s.launch()->transform()->set_rotationZ(0);
    s.mode()->SkillTouchBlock(true);
    eng::GameObject* touch = s.ui()->objTouchControl.get();
    touch->GetComponent<TouchControlCtrl>()->FireBall();
    EXPECT_TRUE(s.aimOpen());
    EXPECT_FALSE(s.gm()->ObjSkillBlock()->activeSelf());
    EXPECT_EQ(s.Launched(), 0);
}

// The next volley may aim at the very angle of the last one: the landed launch ball lost its turn.
TEST(Aim, SameCornerTwiceInARowFiresBothTimes) {
    PlayScene s;
    for (int volley = 0; volley < 2; ++volley) {
        int turn = s.gm()->GameLevel;
        // Pressed below on the left (170 degrees), released inside the band at the same clamped angle.
        s.h.Touch(eng::test::Harness::Phase::Began, PlayScene::Screen({-300, -600}));
        s.h.Step();
        s.h.Touch(eng::test::Harness::Phase::Ended, PlayScene::Screen({-350, -410}));
        s.h.Step();
        EXPECT_FALSE(s.aimOpen()) << volley;
        ASSERT_TRUE(s.WaitForAim()) << volley;
        EXPECT_EQ(s.gm()->GameLevel, turn + 1);
    }
}

TEST(Aim, TwoFingersDoNothing) {
    PlayScene s;
    eng::Vector2 p = PlayScene::Screen(s.AimPoint(80));
    eng::Input::FeedTouchDown(1, p);
    eng::Input::FeedTouchDown(2, p);
    s.h.Step();
    eng::Input::FeedTouchUp(1, p);
    eng::Input::FeedTouchUp(2, p);
    s.h.Step(2);
    EXPECT_TRUE(s.aimOpen());
    EXPECT_FLOAT_EQ(s.launch()->transform()->rotationZ(), 0);
}

}  // namespace
