/*
 * Exercises the blocks with rules of their own: slot machines, black holes, freeze blocks and
 * their honey, ghosts, metal shields and gears. Most checks place a block on a cleared board, call
 * its hit handler directly and read the result from the block, the game manager, the object pool
 * or the harness's sound and log records; one test sends a real ball through the physics world.
 * Blocks come from a pool, so several tests place the same kind again to catch state left from its
 * last use. Where a side or direction is random, the test repeats the placement and collects the
 * values seen.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "blocks/BlackHoleBaseCtrl.h"
#include "blocks/ExplosionTextCtrl.h"
#include "blocks/FreezeBlockBaseCtrl.h"
#include "blocks/FreezeHoneyCtrl.h"
#include "blocks/GhostBlockCtrl.h"
#include "blocks/MetalShieldCtrl.h"
#include "blocks/RotationBlockCtrl.h"
#include "blocks/SlotAniCtrl.h"
#include "blocks/SlotBlockCtrl.h"
#include "blocks/SlotBlockMgr.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "play/BallMgr.h"
#include "play/GameModeBase.h"
#include "tests/game/blocks/BlocksFixture.h"

namespace {

class SpecialBlocksTest : public BlocksTest {
  protected:
    // Gives null when the placed block has no controller of type T, so callers can assert on the
    // result.
    template <class T>
    T* At(BT kind, ParentBlockCtrl* row, int cell) {
        return dynamic_cast<T*>(Place(kind, row, cell));
    }
    // A slot machine spans several cells and is placed through SetLongBlock. The cell marks are
    // cleared first, because cells taken by an earlier placement could leave no room for it.
    SlotBlockMgr* Slot(ParentBlockCtrl* row) {
        BlockMgr::ClearBoolArray(board().bCheckBlock);
        eng::GameObject* obj = board().SetLongBlock(BT::eSlot3Block, row->transform());
        return obj ? obj->GetComponent<SlotBlockMgr>() : nullptr;
    }
    // Reads the text shown on the reel, or an empty string when the reel has no number object or
    // no text mesh.
    static std::string Reel(const SlotBlockCtrl& r) {
        auto* mesh = r.objSlotNum ? r.objSlotNum->GetComponent<eng::TextMesh>() : nullptr;
        return mesh ? mesh->text() : std::string();
    }
    int Texts() { return static_cast<int>(eng::FindObjectsOfType<ExplosionTextCtrl>().size()); }
    // Counts in the whole sound record, so a caller that wants a single event compares the count
    // before and after it.
    int Played(const std::string& id) {
        auto s = h->sounds();
        return static_cast<int>(std::count(s.begin(), s.end(), id));
    }
};

TEST_F(SpecialBlocksTest, SlotReelsCount) {
    struct Case {
        int start;
        int blast;  // 0 with `ball`: a ball's hit
        bool ball;
        const char* shows;
    };
    // A ball moves a reel one step, even when made with Ball(3), and goes from 8 back to 1. A
    // blast adds its full size and can stop on 9; beyond that 9 is taken off, so 7 + 5 = 12 shows
    // 3. A blast of 0 leaves an untouched reel on its blank "?".
    const Case cases[] = {{0, 0, true, "1"},  {8, 0, true, "1"},  {7, 5, false, "3"},
                          {4, 5, false, "9"}, {0, 9, false, "9"}, {0, 0, false, "?"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + "+" + std::to_string(c.blast));
        ClearBoard();
        SlotBlockMgr* slot = Slot(Row(5));
        ASSERT_NE(slot, nullptr);
        SlotBlockCtrl& reel = *slot->SlotCtrl[1];
        reel.nNumber = c.start;
        if (c.ball)
            reel.HP_Check(Ball(3));
        else
            reel.HitBomb(c.blast);
        EXPECT_EQ(Reel(reel), c.shows);
        EXPECT_FALSE(InPool(slot->gameObject()));
    }
}

TEST_F(SpecialBlocksTest, SlotJackpotPaysAndComesBackBlank) {
    ClearBoard();
    gm().GameLevel = 11;  // the gold table gives 2.5 a turn
    const float goldBefore = gm().fGetGold();
    const int pointsBefore = gm().DeleteBlockPoint;
    SlotBlockMgr* slot = Slot(Row(5));
    EXPECT_FALSE(slot->isGameOverBlock());
    // Bombs of 3 bring the reels to the same number. CheckCount runs after each hit, as the
    // machine must pay once the reels agree and not a second time: the gain is 75, which is 30
    // times 2.5, with one animation and one sound.
    for (auto& reel : slot->SlotCtrl) {
        reel->HitBomb(3);
        reel->CheckCount();
    }
    EXPECT_TRUE(InPool(slot->gameObject()));
    EXPECT_NEAR(gm().fGetGold() - goldBefore, 75.f, 0.001f);
    EXPECT_EQ(gm().DeleteBlockPoint - pointsBefore, slot->blockPoint);
    auto jackpots = eng::FindObjectsOfType<SlotAniCtrl>();
    ASSERT_EQ(jackpots.size(), 1u);
    EXPECT_EQ(jackpots[0]->textMesh->text(), "+75");
    EXPECT_EQ(Played("BlockDestroy_Slot"), 1);
    // A hit in the same step finds the machine paid.
    slot->SlotCtrl[0]->HP_Check(Ball());
    EXPECT_EQ(slot->SlotCtrl[0]->nNumber, 0);
    SlotBlockMgr* again = Slot(Row(6));
    // The pool returns the machine that has just paid, so the blank reels below show that its
    // numbers and its paid state were reset.
    ASSERT_EQ(again, slot);
    for (auto& reel : again->SlotCtrl)
        EXPECT_EQ(Reel(*reel), "?");
    again->SlotCtrl[0]->HP_Check(Ball());
    EXPECT_EQ(Reel(*again->SlotCtrl[0]), "1");
}

// 7 balls land and 3 are swallowed: the last swallow ends the volley; texts for balls 1 to 6 and 8.
TEST_F(SpecialBlocksTest, BlackHoleSwallowsAndEndsTheVolley) {
    ClearBoard();
    ParentBlockCtrl* row = Row(5);
    auto* hole = At<BlackHoleBaseCtrl>(BT::eBlackHole, row, 3);
    ASSERT_NE(hole, nullptr);
    EXPECT_FALSE(hole->isGameOverBlock());
    EXPECT_TRUE(hole->GetComponent<eng::BoxCollider2D>()->isTrigger());
    // 7 balls landed out of 10 leave 3 to account for. The swallow count is static, so it is set
    // to 0 to keep earlier swallows out of the sum.
    gm().AllBallCount = 10;
    gm().set_DownBallCount(7);
    BlackHoleBaseCtrl::nDisableBallCount = 0;
    // Empties the log so that the turn starts counted below come from these swallows alone.
    h->ClearLog();
    hole->DisableBall(Ball());
    hole->DisableBall(Ball());
    EXPECT_FALSE(h->HasLog("Logic Game Start"));
    hole->DisableBall(Ball());
    EXPECT_EQ(h->CountLog("Logic Game Start"), 1);
    // The new turn takes away the hole that swallowed.
    EXPECT_TRUE(InPool(hole->gameObject()));
    // The new turn also resets the shared count; otherwise the next volley would end too early.
    EXPECT_EQ(BlackHoleBaseCtrl::nDisableBallCount, 0);

    ClearBoard();
    auto* other = At<BlackHoleBaseCtrl>(BT::eBlackHole, Row(5), 2);
    // With 100 balls in the volley, eight swallows are far from ending it, so the hole stays on
    // the board while the texts are recorded.
    gm().AllBallCount = 100;
    std::vector<int> withText;
    for (int ball = 1; ball <= 8; ++ball) {
        // A swallow is listed when it raises the number of text objects, which ball 7 must not do.
        int before = Texts();
        eng::GameObject* b = Ball(1000);
        other->DisableBall(b);
        EXPECT_FALSE(b->activeSelf());
        if (Texts() > before) withText.push_back(ball);
    }
    EXPECT_EQ(withText, (std::vector<int>{1, 2, 3, 4, 5, 6, 8}));
    EXPECT_FALSE(InPool(other->gameObject()));
    // A skill removes it at once, once, without points.
    int points = gm().DeleteBlockPoint;
    other->HitBomb(1);
    other->HitBomb(1);
    EXPECT_TRUE(InPool(other->gameObject()));
    EXPECT_EQ(gm().DeleteBlockPoint, points);
}

TEST_F(SpecialBlocksTest, HoneySplatsSizesOverlapAndLifetime) {
    // The freeze block comes from the pool, and three uses show that its list holds the three
    // splats of the current use instead of growing to six and nine.
    for (int use = 0; use < 3; ++use) {
        ClearBoard();
        for (auto* honey : eng::FindObjectsOfType<FreezeHoneyCtrl>())
            eng::Destroy(honey->gameObject());
        // Gives the destroyed splats a step to disappear before the next ones are made.
        h->Step();
        auto* freeze = At<FreezeBlockBaseCtrl>(BT::eFreeze, Row(5), 2);
        ASSERT_NE(freeze, nullptr);
        EXPECT_FALSE(freeze->isGameOverBlock());
        freeze->HitBomb(100000);
        EXPECT_TRUE(InPool(freeze->gameObject()));
        ASSERT_EQ(freeze->ListObj.size(), 3u);
        const float sizes[] = {1.f, 0.7f, 1.5f};
        for (size_t i = 0; i < 3; ++i)
            EXPECT_FLOAT_EQ(freeze->ListObj[i]->transform()->localScale().x, sizes[i]);
        eng::Vector3 a = freeze->ListObj[0]->transform()->position();
        eng::Vector3 b = freeze->ListObj[1]->transform()->position();
        // The centre of the first splat must lie outside the rectangle of the second, which at
        // scale 0.7 reaches 321 * 0.7 / 2 = 112.35 sideways and 291 * 0.7 / 2 = 101.85 up and
        // down.
        EXPECT_FALSE(std::abs(b.x - a.x) <= 321 * 0.7f / 2 && std::abs(b.y - a.y) <= 291 * 0.7f / 2);
        for (auto& s : freeze->ListObj) {
            EXPECT_GE(s->transform()->position().x, -320.f);
            EXPECT_LE(s->transform()->position().x, 320.f);
        }
    }
    // Whole after the first turn start, faded at the second, gone at the third.
    FreezeHoneyCtrl* honey = eng::FindObjectsOfType<FreezeHoneyCtrl>()[0];
    // The reference turns false once the object is destroyed, so it can be tested after the last
    // ReduceAlpha, when the plain honey pointer may no longer be used.
    eng::Ref<eng::GameObject> obj = honey->gameObject();
    honey->ReduceAlpha();
    EXPECT_FLOAT_EQ(honey->Spr->color().a, 1.f);
    honey->ReduceAlpha();
    EXPECT_NEAR(honey->Spr->color().a, 210.f / 255.f, 1e-4f);
    honey->ReduceAlpha();
    h->Step();
    EXPECT_FALSE(obj);
}

// A ball passes through a ghost and damages it; the ghost pulses, also when placed in a hidden row.
TEST_F(SpecialBlocksTest, GhostLetsBallsThroughAndPulses) {
    ClearBoard();
    gm().GameLevel = 3;
    ParentBlockCtrl* row = Row(5);
    // The ghost is placed while its row is inactive, so its pulse has to get going once the row is
    // shown.
    row->gameObject()->SetActive(false);
    auto* ghost = At<GhostBlockCtrl>(BT::eGhost, row, 1);
    ASSERT_NE(ghost, nullptr);
    row->gameObject()->SetActive(true);
    float a0 = ghost->ghostAni->alpha();
    h->RunFor(0.5f);
    EXPECT_LT(ghost->ghostAni->alpha(), a0);
    EXPECT_TRUE(ghost->GetComponent<eng::BoxCollider2D>()->isTrigger());
    // A skill making blocks solid again leaves the ghost a trigger.
    ghost->SetColliderTrigger(false);
    EXPECT_TRUE(ghost->GetComponent<eng::BoxCollider2D>()->isTrigger());
    // Calls the trigger handler directly, with no physics step. Turn 3 gives the ghost 3 hit
    // points, and a ball of power 1 leaves 2.
    ghost->OnTriggerEnter2D(*Ball(1)->AddComponent<eng::BoxCollider2D>());
    EXPECT_EQ(ghost->BlockHp(), 2);
}

// A real ball into a ghost, in the physics world: each pass costs it the ball's power, the ball keeps its
// course, and the last pass breaks it.
TEST_F(SpecialBlocksTest, ABallFlyingThroughAGhostBreaksIt) {
    ClearBoard();
    // Turn 2 gives the ghost 2 hit points, so the first pass leaves 1 and the second breaks it.
    gm().GameLevel = 2;
    auto* ghost = static_cast<GhostBlockCtrl*>(Place(BT::eGhost, Row(5), 3));
    ASSERT_NE(ghost, nullptr);
    h->Step(2);
    const eng::Vector3 at = ghost->transform()->position();
    eng::GameObject* ball = gm().BallMgr()->ListBall().front().get();
    auto* rb = ball->GetComponent<eng::Rigidbody2D>();
    // Starts the ball at the ghost's x with a vertical speed, so it crosses the ghost within the
    // eight steps. It is made non-kinematic for the flight.
    auto fly = [&](float fromY, float vy) {
        ball->transform()->set_position({at.x, fromY, 0});
        rb->set_isKinematic(false);
        rb->set_velocity({0, vy});
        h->Step(8);
    };
    fly(at.y - 200, 1500);
    EXPECT_EQ(ghost->BlockHp(), 1);
    // A bounce would turn the speed negative, and a solid hit would slow it down.
    EXPECT_NEAR(rb->velocity().y, 1500.f, 1.f) << "the ball goes on through";
    fly(at.y - 200, 1500);
    EXPECT_TRUE(ghost->isBreak());
    // The ball belongs to the ball manager's list, so it is stopped and made kinematic again after
    // the flights.
    rb->set_velocity({0, 0});
    rb->set_isKinematic(true);
}

TEST_F(SpecialBlocksTest, MetalShieldSideAndGearSpin) {
    std::set<int> sides;
    // The side is random. If the four are equally likely, 40 placements miss one of them about
    // once in 25,000 runs.
    for (int i = 0; i < 40; ++i) {
        ClearBoard();
        gm().GameLevel = 5;
        BlockBaseCtrl* metal = Place(BT::eShield, Row(5), 3);
        ASSERT_NE(metal, nullptr);
        int side = static_cast<int>(metal->transform()->localRotationZ());
        EXPECT_EQ(side % 90, 0);
        sides.insert(side);
        // The block is turned to set its shield's side, so the number has to be turned back to
        // stay upright.
        EXPECT_NEAR(metal->objText->transform()->rotationZ(), 0.f, 0.01f);
        auto* shield = metal->GetComponentInChildren<MetalShieldCtrl>();
        ASSERT_NE(shield, nullptr);
        EXPECT_TRUE(BlockMgr::isSubPart(*shield));
        int clangs = Played("Collision_iron");
        shield->OnTriggerEnter2D(*Ball()->AddComponent<eng::BoxCollider2D>());
        EXPECT_EQ(Played("Collision_iron"), clangs + 1);
        // A ball on the shield makes the sound but costs nothing; the hit on the block itself then
        // takes 5 down to 4.
        EXPECT_EQ(metal->BlockHp(), 5);
        metal->HP_Check(Ball());
        EXPECT_EQ(metal->BlockHp(), 4);
    }
    EXPECT_EQ(sides.size(), 4u);

    std::set<float> directions;
    // Both directions must turn up. At even odds, 20 placements all go the same way about once in
    // 524,000 runs.
    for (int i = 0; i < 20; ++i) {
        ClearBoard();
        auto* gear = At<RotationBlockCtrl>(BT::eRotation, Row(5), 4);
        ASSERT_NE(gear, nullptr);
        EXPECT_FALSE(gear->isGameOverBlock());
        directions.insert(gear->MyAngle);
        float before = gear->transform()->localRotationZ();
        h->RunFor(0.5f);
        EXPECT_NE(gear->transform()->localRotationZ(), before);
    }
    EXPECT_EQ(directions, (std::set<float>{-360.f, 360.f}));
}

// A blast on a metal block's shield sounds every time, also on a metal block taken again from the pool: the
// pool only resets the shield, which stays on its block.
TEST_F(SpecialBlocksTest, EveryBlastOnAShieldSounds) {
    // Remembers the shield from the first use, so the second can tell the same shield coming back
    // from a newly made one.
    eng::Ref<MetalShieldCtrl> first;
    for (int use = 0; use < 2; ++use) {
        SCOPED_TRACE(use);
        ClearBoard();
        BlockBaseCtrl* metal = Place(BT::eShield, Row(5), 3);
        ASSERT_NE(metal, nullptr);
        auto* shield = metal->GetComponentInChildren<MetalShieldCtrl>();
        ASSERT_NE(shield, nullptr);
        if (use == 0) first = shield;
        ASSERT_EQ(shield, first.get()) << "the pooled metal block comes back with its shield";
        for (int blast = 0; blast < 2; ++blast) {
            SCOPED_TRACE(blast);
            // Compares the length of the sound record around each blast, so a shield that sounds
            // just on its first hit fails on the second.
            const size_t before = h->sounds().size();
            shield->HitBomb(5);
            EXPECT_GT(h->sounds().size(), before);
            EXPECT_TRUE(shield->gameObject()->activeInHierarchy());
            EXPECT_EQ(shield->transform()->parent(), metal->transform());
        }
    }
}

}  // namespace
