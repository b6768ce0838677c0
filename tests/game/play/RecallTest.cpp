#include <gtest/gtest.h>

#include "PlayTestSupport.h"
#include "play/BaseWallCtrl.h"
#include "play/WallMgr.h"

namespace {

// The return button brings every ball home in 0.02 s and the next turn begins; before any landing home is
// the point the volley left from.
TEST(Recall, ReturnButtonEndsTheVolley) {
    PlayScene s("5");
    eng::Vector3 from = s.launch()->transform()->position();
    s.Fire(75);
    ASSERT_TRUE(s.h.RunUntil([&] { return s.Launched() >= 3; }, 120));
    ASSERT_EQ(s.gm()->DownBallCount(), 0);
    int turn = s.gm()->GameLevel;
    s.h.Tap("ReturnButton");
    s.h.Step(3);
    EXPECT_EQ(s.gm()->GameLevel, turn + 1);
    for (auto& b : s.balls()->ListBall()) {
        EXPECT_NEAR(b->transform()->position().x, from.x, 1e-3);
        EXPECT_NEAR(b->transform()->position().y, from.y, 1e-3);
        EXPECT_TRUE(PlayScene::body(b.get())->isKinematic());
    }
    EXPECT_FALSE(s.balls()->FireCoroutine.running());
    ASSERT_TRUE(s.WaitForAim());
}

// A ball bouncing exactly horizontally between the side walls never comes down: after one horizontal bounce
// on each side the volley is recalled, once, and the flags go with the recall.
TEST(Recall, StuckBallDetectorRecallsOnce) {
    PlayScene s("1");
    eng::GameObject* ball = s.launch();
    s.mode()->TouchNotPossible();
    s.balls()->FireBall();
    ball->transform()->set_position({0, 0, 0});
    auto* rb = PlayScene::body(ball);
    rb->set_isKinematic(false);
    rb->set_velocity({1000, 0});
    int turn = s.gm()->GameLevel;
    int recalls = 0;
    int before = s.h.CountLog("Logic TouchNotPossible");
    ASSERT_TRUE(s.h.RunUntil([&] { return s.gm()->GameLevel == turn + 1; }, 600));
    recalls = s.h.CountLog("Logic TouchNotPossible") - before;
    EXPECT_EQ(recalls, 1);
    auto* walls = s.h.Find("WallMgr")->GetComponent<WallMgr>();
    EXPECT_FALSE(walls->bCheckLeftWall);
    EXPECT_FALSE(walls->bCheckRightWall);
    EXPECT_FLOAT_EQ(ball->transform()->position().y, -406.f);
    ASSERT_TRUE(s.WaitForAim());
}

TEST(Recall, SideWallCountsOnlyExactlyHorizontalBounces) {
    EXPECT_TRUE(BaseWallCtrl::SameDirection(eng::Vector2{1, 0.000001f}.normalized(), {1, 0}));
    EXPECT_FALSE(BaseWallCtrl::SameDirection(eng::Vector2{1, 0.001f}.normalized(), {1, 0}));
}

// Both flags set by a stuck volley call the recall once; a later report starts over.
TEST(Recall, BothFlagsRecallOnceAndClear) {
    PlayScene s("2");
    auto* walls = s.h.Find("WallMgr")->GetComponent<WallMgr>();
    s.Fire(60);
    s.h.Step(2);
    int turn = s.gm()->GameLevel;
    walls->Set_LeftWall(true);
    walls->Set_RightWall(true);
    EXPECT_FALSE(walls->bCheckLeftWall);
    EXPECT_FALSE(walls->bCheckRightWall);
    walls->Set_RightWall(true);
    s.h.Step(3);
    EXPECT_EQ(s.gm()->GameLevel, turn + 1);
}

}  // namespace
