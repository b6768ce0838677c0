#include <cmath>
#include <map>
#include <set>

#include "blocks/ArrowBlockCtrl.h"
#include "blocks/ArrowBlockSugarCtrl.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/res/Resources.h"
#include "play/GameModeArrow.h"
#include "tests/game/blocks/BlocksFixture.h"

namespace {

class ArrowBlocksTest : public BlocksTest {
  protected:
    ArrowBlockCtrl* Arrow(BT kind, ParentBlockCtrl* row, int cell) {
        return dynamic_cast<ArrowBlockCtrl*>(Place(kind, row, cell));
    }
    // A real ball of the game, in flight.
    eng::GameObject* RealBall(int power = 1) {
        eng::GameObject* b = eng::Resources::Instantiate("Ball");
        b->GetComponent<BallCtrl>()->BallPower = power;
        b->GetComponent<eng::Rigidbody2D>()->set_isKinematic(false);
        return b;
    }
};

// Edge arrows never point into the wall, whatever their kind; inner arrows keep their kind's angle.
TEST_F(ArrowBlocksTest, EdgeArrowsAreReAimed) {
    std::map<int, std::set<int>> seen;
    for (int i = 0; i < 60; ++i) {
        ClearBoard();
        ParentBlockCtrl* row = Row(8);
        seen[6].insert(Arrow(BT::eArrow_0, row, 6)->nArrowAngle);
        seen[0].insert(Arrow(BT::eArrow_180, row, 0)->nArrowAngle);
        seen[3].insert(Arrow(BT::eArrow_0, row, 3)->nArrowAngle);
        seen[1].insert(Arrow(BT::eArrow_90, row, 1)->nArrowAngle);
    }
    EXPECT_EQ(seen[6], (std::set<int>{90, 135, 225, 270}));
    EXPECT_EQ(seen[0], (std::set<int>{45, 90, 270, 315}));
    EXPECT_EQ(seen[3], (std::set<int>{0}));
    EXPECT_EQ(seen[1], (std::set<int>{90}));
}

// A touching ball leaves from the tip in the arrow's direction; the arrow loses the ball's power.
TEST_F(ArrowBlocksTest, EightExits) {
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(45 * k);
        ClearBoard();
        gm().GameLevel = 10;
        ArrowBlockCtrl* arrow = Arrow(static_cast<BT>(static_cast<int>(BT::eArrow_0) + k), Row(3), 3);
        arrow->ChangeBlockAngle(45 * k);
        // Placed blocks stand on the new-row line under the top wall; mid-board nothing else is near.
        arrow->transform()->set_position({0.5f, 0.f, 0.f});
        eng::GameObject* ball = RealBall(2);
        arrow->HP_Check(ball);
        eng::Vector3 c = arrow->objParentSugar->transform()->position();
        eng::Vector3 p = ball->transform()->position();
        eng::Vector2 o = ArrowBlockCtrl::Set_vecBlock(45 * k);
        EXPECT_NEAR(p.x - c.x, o.x, 0.01f);
        EXPECT_NEAR(p.y - c.y, o.y, 0.01f);
        EXPECT_EQ(arrow->BlockHp(), 8);
        // The exit point lies clear of the body: the ball is not touching it again.
        h->Step();
        h->Step();
        eng::Vector2 v = ball->GetComponent<eng::Rigidbody2D>()->velocity();
        float a = std::atan2(v.y, v.x) * 180.f / 3.14159265f;
        if (a < -1) a += 360;
        EXPECT_NEAR(a, 45.f * static_cast<float>(k), 1.f);
        EXPECT_EQ(arrow->BlockHp(), 8);
        eng::Destroy(ball);
    }
}

TEST_F(ArrowBlocksTest, TriggerModeBodyBlastsAndTheStageTurn) {
    ClearBoard();
    gm().GameLevel = 10;
    ParentBlockCtrl* row = Row(5);
    ArrowBlockCtrl* arrow = Arrow(BT::eArrow_90, row, 3);
    arrow->SetColliderTrigger(true);
    eng::GameObject* ball = RealBall(1);
    eng::Vector3 before = ball->transform()->position();
    arrow->HP_Check(ball);
    EXPECT_EQ(ball->transform()->position().y, before.y);
    EXPECT_EQ(arrow->BlockHp(), 9);
    arrow->SetBoxCollider(true);
    EXPECT_FALSE(arrow->objSugar->GetComponent<eng::PolygonCollider2D>()->isTrigger());
    arrow->objSugar->GetComponent<ArrowBlockSugarCtrl>()->HitBomb(4);
    EXPECT_EQ(arrow->BlockHp(), 5);
    EXPECT_TRUE(BlockMgr::isSubPart(*arrow->objSugar->GetComponent<ArrowBlockSugarCtrl>()));
    // The arrow stage turns every arrow 45 degrees a turn; an edge arrow is re-aimed at once.
    ArrowBlockCtrl* edge = Arrow(BT::eArrow_270, row, 6);
    edge->ChangeBlockAngle(270);
    for (int turn = 0; turn < 8; ++turn) {
        int was = arrow->nArrowAngle;
        float a = std::fmod(arrow->objParentSugar->transform()->rotationZ() + 360.f, 360.f);
        arrow->ChangeBlockAngle(GameModeArrow::CalcAngle(a + 45));
        EXPECT_EQ(arrow->nArrowAngle, (was + 45) % 360);
    }
    float e = std::fmod(edge->objParentSugar->transform()->rotationZ() + 360.f, 360.f);
    edge->ChangeBlockAngle(GameModeArrow::CalcAngle(e + 45));
    EXPECT_NE(edge->nArrowAngle, 315);
}

}  // namespace
