/*
 * Builds small rows through the shared board fixture, puts chameleon blocks in them and checks
 * what they turn into. A chameleon first scans its row into flags, then measures the free run
 * round its own cell, then picks the span for a block of a given length, so those calls must be
 * made in that order. Once changed it is hidden and points to the made block through `objBlock`,
 * and the turn start brings it back or retires it. The made block is picked by the game, so a test
 * that needs a certain outcome repeats until it turns up.
 */
#include <vector>

#include "blocks/BlackHoleBaseCtrl.h"
#include "blocks/ChameleonCtrl.h"
#include "blocks/LongBlockBaseCtrl.h"
#include "blocks/Move3BlockCtrl.h"
#include "blocks/Move_3_Chameleon.h"
#include "tests/game/blocks/BlocksFixture.h"

namespace {

class ChameleonTest : public BlocksTest {
  protected:
    ChameleonCtrl* Chameleon(ParentBlockCtrl* row, int cell) {
        return dynamic_cast<ChameleonCtrl*>(Place(BT::eChameleon, row, cell));
    }
    // Changes every shown chameleon of the board and waits until they are done.
    void ChangeAll() {
        // All chameleons are started before the wait below, so several can be changing at once.
        for (auto& row : board().BlockParent)
            for (ChameleonCtrl* c : row->gameObject()->GetComponentsInChildren<ChameleonCtrl>())
                c->DoChameleon(row.get());
        // A failed ASSERT leaves this helper but not the test that called it, so a timeout is
        // reported here and the caller still runs on.
        ASSERT_TRUE(h->RunUntil(
            [this] {
                for (auto& row : board().BlockParent)
                    for (ChameleonCtrl* c : row->gameObject()->GetComponentsInChildren<ChameleonCtrl>())
                        if (!c->isCreateFinish) return false;
                return true;
            },
            120));
    }
};

TEST_F(ChameleonTest, FreeRunsAndSpans) {
    struct Case {
        int cell;
        std::vector<int> taken;
        int n;
        int run, lo, hi;
    };
    // The span leans left when the length is even: from cell 3, length 4 gives 1 to 4, two cells
    // to the left and one to the right. Near an edge it is pushed inwards, so cell 5 with length 5
    // gives 2 to 6. Between blocks on cells 1 and 3 the run is 1, too short for length 3, and the
    // span stays on cell 2 alone.
    const Case cases[] = {
        {0, {3}, 3, 3, 0, 2}, {3, {}, 4, 7, 1, 4},           {3, {}, 5, 7, 1, 5},     {3, {}, 6, 7, 0, 5},
        {5, {}, 5, 7, 2, 6},  {6, {0, 1, 2, 3}, 3, 3, 4, 6}, {2, {1, 3}, 3, 1, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        ClearBoard();
        ParentBlockCtrl* row = Row(5);
        for (int t : c.taken)
            Place(BT::eBlock, row, t);
        ChameleonCtrl* cham = Chameleon(row, c.cell);
        ChameleonCtrl::Flags flags{};
        cham->CheckBlockPos(row->gameObject(), flags);
        EXPECT_EQ(cham->CheckEmptyPos(flags), c.run);
        // It is given only the length, so the neighbours must already be known to the chameleon
        // from the two calls before.
        cham->CalcBlockPos(c.n);
        EXPECT_EQ(cham->nLCalPos, c.lo);
        EXPECT_EQ(cham->nRCalPos, c.hi);
    }
}

// Cell 6 with cells 4 and 5 free: a 3-cell moving block on cells 4 to 6 starts at x 248 and slides 5 units
// right in 0.05 s before shuttling between 148 and 253.
TEST_F(ChameleonTest, MovingMakerOnTheEdge) {
    ClearBoard();
    ParentBlockCtrl* row = Row(5);
    for (int t : {0, 1, 2, 3})
        Place(BT::eBlock, row, t);
    ChameleonCtrl* cham = Chameleon(row, 6);
    ChameleonCtrl::Flags flags{};
    cham->CheckBlockPos(row->gameObject(), flags);
    // The run is 3 here, cells 4 to 6, so a 3-cell block fits in just one place.
    cham->CheckEmptyPos(flags);
    auto* maker = eng::GameObject::Find("MakeBlock")->GetComponent<Move_3_Chameleon>();
    ASSERT_NE(maker, nullptr);
    maker->init(cham, row->gameObject(), maker->LengthType(), 3);
    maker->MakeMoveBlock();
    auto* block = maker->objLong ? maker->objLong->GetComponent<Move3BlockCtrl>() : nullptr;
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->chamelCtrl(), cham);
    EXPECT_EQ(block->nFront, 4);
    EXPECT_EQ(block->nBack, 6);
    // The ends are 105 units apart, the usual slide of a 3-cell moving block. At 0.01 s a unit the
    // first leg, from 248 to 253, takes 0.05 s.
    EXPECT_NEAR(block->FrontX, 148.f, 0.01f);
    EXPECT_NEAR(block->BackX, 253.f, 0.01f);
    EXPECT_NEAR(block->ftime, 0.05f, 0.001f);
    EXPECT_NEAR(block->transform()->position().x, 248.f, 0.01f);
    EXPECT_NEAR(block->transform()->position().y, cham->transform()->position().y, 0.01f);
    EXPECT_TRUE(block->isChameleon);
}

// A ball cannot hurt a chameleon; the made block's damage is copied back, and the chameleon stands again
// at the next turn start with what is left; a made black hole leaves with its chameleon.
TEST_F(ChameleonTest, LinkAndRevert) {
    bool sawHole = false, sawOther = false;
    // Both outcomes, a black hole and some other block, have to be seen. The loop ends as soon as
    // they have been, and the checks after it fail if 60 tries did not show both.
    for (int attempt = 0; attempt < 60 && !(sawHole && sawOther); ++attempt) {
        ClearBoard();
        gm().GameLevel = 30;
        ParentBlockCtrl* row = Row(5);
        ChameleonCtrl* cham = Chameleon(row, 3);
        cham->HP_Check(Ball(50));
        EXPECT_EQ(cham->BlockHp(), 30);
        ChangeAll();
        EXPECT_TRUE(h->HasLog("EndAniChameleon"));
        EXPECT_FALSE(cham->gameObject()->activeSelf());
        ASSERT_TRUE(cham->objBlock);
        auto* made = cham->objBlock->GetComponent<BlockBaseCtrl>();
        EXPECT_EQ(made->BlockHp(), 30);
        bool hole = made->GetComponent<BlackHoleBaseCtrl>() != nullptr;
        // 18 off the made block's 30 leaves 12, which the chameleon must show when it stands
        // again. A black hole is not hit, since it takes its chameleon with it whatever is left.
        if (!hole) made->HitBomb(18);
        gm().GameMode()->initCameleon();
        h->Step();
        if (hole) {
            sawHole = true;
            EXPECT_TRUE(InPool(cham->gameObject()));
        } else {
            sawOther = true;
            EXPECT_TRUE(cham->gameObject()->activeSelf());
            EXPECT_EQ(cham->BlockHp(), 12);
            EXPECT_TRUE(InPool(made->gameObject()));
        }
    }
    EXPECT_TRUE(sawHole);
    EXPECT_TRUE(sawOther);
}

// A push-up right after a change: the hidden chameleon is left alone and the wait ends.
TEST_F(ChameleonTest, APushUpBesideAHiddenChameleonEnds) {
    ClearBoard();
    ParentBlockCtrl* row = Row(5);
    ChameleonCtrl* cham = Chameleon(row, 2);
    ChangeAll();
    // The case is only worth testing with the chameleon already hidden.
    ASSERT_FALSE(cham->gameObject()->activeSelf());
    gm().GameMode()->CheckCameleon();
    EXPECT_TRUE(h->RunUntil([cham] { return cham->isCreateFinish; }, 60));
    // Looks again a little later, so that a change started late by the push-up would show as an
    // unfinished flag.
    h->RunFor(0.2f);
    EXPECT_TRUE(cham->isCreateFinish);
}

}  // namespace
