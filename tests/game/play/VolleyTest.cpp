#include <gtest/gtest.h>

#include <cmath>

#include "PlayTestSupport.h"

namespace {

// Balls leave one per frame at most, each once the one before is 50 units out, at 1000 units per second.
TEST(Volley, LeavesOnePerFrameAtAFiftyUnitGap) {
    PlayScene s("6");
    eng::Vector3 from = s.launch()->transform()->position();
    s.Fire(60);
    int last = 0;
    eng::Vector2 firstVelocity;
    for (int frame = 0; frame < 120 && last < 6; ++frame) {
        int now = s.Launched();
        if (firstVelocity.sqrMagnitude() == 0) firstVelocity = PlayScene::body(s.ball(0))->velocity();
        EXPECT_LE(now - last, 1) << "frame " << frame;
        if (now > last && last > 0) {
            // The ball before has left the launch point by at least the gap (and not much more).
            float gap =
                eng::Vector3::Distance(s.ball(static_cast<size_t>(last - 1))->transform()->position(), from);
            EXPECT_GE(gap, 50.f);
            // At most two physics steps of 20 units pass in one frame.
            EXPECT_LT(gap, 50.f + 40.f + 1.f);
        }
        last = now;
        s.h.Step();
    }
    EXPECT_EQ(last, 6);
    EXPECT_NEAR(firstVelocity.magnitude(), 1000.f, 1.f);
    eng::Vector2 dir = firstVelocity.normalized();
    EXPECT_NEAR(std::atan2(dir.y, dir.x) * eng::Mathf::Rad2Deg, 60.f, 0.5f);
}

// In the speed-up state (half the balls down) a ball leaves with 80000: 1600 units per second.
TEST(Volley, SpeedUpStateLaunchesAtSixteenHundred) {
    PlayScene s("4");
    s.gm()->set_DownBallCount(2);
    ASSERT_TRUE(s.mode()->isBallSpeedUpState());
    s.Fire(80);
    s.h.Step(2);
    EXPECT_EQ(s.balls()->speed, BallMgr::kSpeedUp);
    EXPECT_NEAR(PlayScene::body(s.ball(0))->velocity().magnitude(), 1600.f, 1.f);
}

TEST(Volley, SpeedUpStateIsExactlyHalf) {
    PlayScene s("10");
    struct Case {
        int down;
        bool state;
    };
    for (Case c : {Case{4, false}, Case{5, true}, Case{6, false}}) {
        s.gm()->set_DownBallCount(c.down);
        EXPECT_EQ(s.mode()->isBallSpeedUpState(), c.state) << c.down;
    }
}

// The balls land on the launch line, the first one down is the next launch point, the others glide to it,
// and the next turn begins with the balls won added.
TEST(Volley, BallsLandGatherAndTheNextTurnAddsTheBallsWon) {
    PlayScene s("3");
    s.Fire(70);
    s.gm()->set_PlusBallCount(2);
    eng::GameObject* first = nullptr;
    ASSERT_TRUE(s.h.RunUntil(
        [&] {
            if (!first && s.gm()->DownBallCount() == 1) {
                first = s.launch();
                EXPECT_FLOAT_EQ(first->transform()->position().y, -406.f);
                EXPECT_TRUE(PlayScene::body(first)->isKinematic());
            }
            return s.gm()->GameLevel == 4;
        },
        1200));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(s.launch(), first);
    EXPECT_EQ(static_cast<int>(s.balls()->ListBall().size()), 5);
    EXPECT_EQ(s.gm()->AllBallCount, 5);
    EXPECT_EQ(s.ui()->_BallLabel->text(), "5");
    EXPECT_EQ(s.ui()->_ScoreLabel->text(), "4");
    eng::Vector3 home = first->transform()->position();
    for (auto& b : s.balls()->ListBall()) {
        EXPECT_NEAR(b->transform()->position().x, home.x, 1e-3);
        EXPECT_FLOAT_EQ(b->transform()->position().y, -406.f);
        EXPECT_EQ(b->activeSelf(), b.get() == first);
    }
    ASSERT_TRUE(s.WaitForAim());
}

// A ball that touches the bottom wall rests at y = -406, clear of the wall, and takes no further contact.
TEST(Volley, ARestingBallNeverTouchesTheBottomWall) {
    PlayScene s("1");
    s.Fire(100);
    ASSERT_TRUE(s.WaitForAim());
    int turn = s.gm()->GameLevel;
    s.h.Step(120);
    EXPECT_EQ(s.gm()->GameLevel, turn);
    EXPECT_EQ(s.gm()->DownBallCount(), 0);
}

}  // namespace
