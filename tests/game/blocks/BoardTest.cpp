#include "blocks/BlockKinds.h"
#include "blocks/DoubleEffect_x_Num.h"
#include "blocks/GoldBlockCtrl.h"
#include "blocks/MetalShieldCtrl.h"
#include "blocks/PowerBlockBaseCtrl.h"
#include "engine/physics/BoxCollider2D.h"
#include "rewards/PrizeBox_Base.h"
#include "tests/game/blocks/BlocksFixture.h"

namespace {

using BoardTest = BlocksTest;

float Y(ParentBlockCtrl* row) {
    return row->transform()->position().y;
}

TEST_F(BoardTest, RowsMoveOneLineWithStaggeredDelays) {
    ASSERT_EQ(board().BlockParent.size(), 1u);
    ParentBlockCtrl* first = board().BlockParent[0];
    EXPECT_EQ(first->ParentNum, 7);
    EXPECT_NEAR(Y(first), 319.5f, 0.01f);

    board().NewDownBlock();
    ASSERT_EQ(board().BlockParent.size(), 2u);
    ParentBlockCtrl* added = board().BlockParent[1];
    EXPECT_FALSE(added->gameObject()->activeSelf());  // hidden through the witch's jump
    // The oldest row starts 0.15 s after the move, the newest 0.2 s after it.
    h->RunFor(0.53f + 0.17f);
    EXPECT_LT(Y(first), 319.4f);
    EXPECT_TRUE(added->gameObject()->activeSelf());
    EXPECT_NEAR(Y(added), 419.5f, 0.01f);
    h->RunFor(1.0f);
    EXPECT_NEAR(Y(first), 219.5f, 0.01f);
    EXPECT_NEAR(Y(added), 319.5f, 0.01f);
    EXPECT_EQ(first->ParentNum, 6);
    EXPECT_EQ(added->ParentNum, 7);
}

TEST_F(BoardTest, RowStandsOnTheEndLineAfterEightMovesWithItsCollidersOff) {
    ClearBoard();
    ParentBlockCtrl* row = Row(8);
    BlockBaseCtrl* block = Place(BT::ePlusBlock, row, 2);
    auto* box = block->GetComponent<eng::BoxCollider2D>();
    for (int move = 1; move <= 7; ++move) {
        board().MoveBlock();
        h->RunFor(0.8f);
        EXPECT_EQ(row->ParentNum, 8 - move);
        EXPECT_NEAR(Y(row), 419.5f - 100.f * static_cast<float>(move), 0.01f);
        EXPECT_TRUE(box->enabled());
    }
    board().MoveBlock();
    EXPECT_FALSE(box->enabled());  // off before the last move starts
    h->RunFor(0.66f);
    EXPECT_EQ(row->ParentNum, 0);
    EXPECT_NEAR(Y(row), -380.5f, 0.5f);
    // Then the end-line row of pickups is cleared: the extra ball flies to the counter and pays.
    h->RunFor(0.5f);
    EXPECT_TRUE(board().BlockParent.empty());
}

class EndLineTest : public BlocksTest {
  protected:
    void SetUp() override {
        BlocksTest::SetUp();
        ClearBoard();
        gm().ObjGameOver->SetActive(false);
    }
};

TEST_F(EndLineTest, PickupsPayAndTheRowIsCleared) {
    ParentBlockCtrl* row = Row(0);
    Place(BT::ePlusBlock, row, 1);
    Place(BT::ePrizeRainBow, row, 4);
    Place(BT::eCoin, row, 5);
    int balls = gm().PlusBallCount();
    float gold = gm().fGetGold();
    int points = gm().DeleteBlockPoint;
    gm().GameMode()->GameOverCheck();
    EXPECT_EQ(gm().listPrizeRainbow.size(), 1u);
    // The extra ball pays after its flight, and the row waits for it.
    EXPECT_EQ(board().BlockParent.size(), 1u);
    h->RunFor(0.4f);
    EXPECT_EQ(gm().PlusBallCount(), balls + 1);
    EXPECT_TRUE(board().BlockParent.empty());
    EXPECT_TRUE(InPool(row->gameObject()));
    EXPECT_FLOAT_EQ(gm().fGetGold(), gold);  // the coin box pays nothing there
    EXPECT_EQ(gm().DeleteBlockPoint, points);
    EXPECT_FALSE(gm().ObjGameOver->activeSelf());
}

TEST_F(EndLineTest, AnEmptyEndLineRowIsCleared) {
    ParentBlockCtrl* row = Row(0);
    Row(3);
    gm().GameMode()->GameOverCheck();
    EXPECT_EQ(board().BlockParent.size(), 1u);
    EXPECT_TRUE(InPool(row->gameObject()));
    EXPECT_TRUE(h->HasLog("Logic TouchPossible"));
}

TEST_F(EndLineTest, ARowWaitsForAnExtraBallStillInFlight) {
    ParentBlockCtrl* row = Row(0);
    auto* plus = Place(BT::ePlusBlock, row, 1);
    plus->HitBomb(1);  // flies to the counter
    gm().GameMode()->GameOverCheck();
    EXPECT_EQ(board().BlockParent.size(), 1u);
    h->RunFor(0.4f);
    EXPECT_TRUE(board().BlockParent.empty());
    EXPECT_TRUE(InPool(row->gameObject()));
}

TEST_F(EndLineTest, ANumberedBlockLosesTheGame) {
    ParentBlockCtrl* row = Row(0);
    Place(BT::ePlusBlock, row, 0);
    Place(BT::eBlock, row, 3);
    gm().GameMode()->GameOverCheck();
    EXPECT_TRUE(gm().ObjGameOver->activeSelf());
    EXPECT_EQ(board().BlockParent.size(), 1u);
}

TEST_F(BoardTest, GoldTakesACellThatOnlyASubPartSeemsToHold) {
    ClearBoard();
    ParentBlockCtrl* row = Row(5);
    for (int cell = 1; cell < 7; ++cell)
        Place(BT::eBlock, row, cell);
    // A metal block's shield is never placed at a cell: it reads cell 0, and as a part it has no kind.
    eng::GameObject* shield = eng::GameObject::Create("Metal", row->gameObject());
    shield->AddComponent<MetalShieldCtrl>();
    gm().set_GoldNum(1);
    gm().GameMode()->CreateGold();
    GoldBlockCtrl* gold = row->GetComponentInChildren<GoldBlockCtrl>();
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->BlockNum(), 0);
}

TEST_F(BoardTest, RestartGivesEveryRowAndBlockBack) {
    ParentBlockCtrl* row = Row(4);
    BlockBaseCtrl* a = Place(BT::eBlock, row, 0);
    BlockBaseCtrl* b = Place(BT::eSkillMid, row, 6);
    board().RestartBlockMgr();
    EXPECT_TRUE(board().BlockParent.empty());
    EXPECT_TRUE(InPool(row->gameObject()));
    EXPECT_TRUE(InPool(a->gameObject()));
    EXPECT_TRUE(InPool(b->gameObject()));
}

// The warning before the move and the marks after it, by the row's multiplier.
TEST_F(BoardTest, MultiplierWarningAndMarks) {
    struct Case {
        const char* name;
        int32_t BlockData::*picked;
        bool warning;
        const char* mark;
    };
    // The table allows x1, x2, x3 and x4: only x3 and x4 are the two highest.
    const Case cases[] = {{"x1", &BlockData::multiple_x1, false, nullptr},
                          {"x2", &BlockData::multiple_x2, false, "x2"},
                          {"x4", &BlockData::multiple_x4, true, "x4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BlockData row;
        row.sum1blocks_2 = 1;
        row.over2blocks_nothing = 1;
        row.prob1block_sugar = 1;
        row.*c.picked = 1;
        TableDict<int32_t, BlockData> dict;
        dict.Add(1, &row);
        calc().dicBlockData = &dict;
        ClearBoard();
        board().NewDownBlock();
        // The row is composed with the multiplier under test; the warning, 0.53 s later, reads the allowed
        // ones.
        row.multiple_x1 = row.multiple_x2 = row.multiple_x3 = row.multiple_x4 = 1;
        h->RunFor(0.6f);
        EXPECT_EQ(board().objDoubleAni != nullptr, c.warning);
        h->ClearLog();
        ASSERT_TRUE(h->RunUntil([this] { return h->HasLog("Logic isNotGameOver"); }, 300));
        std::vector<DoubleEffect_x_Num*> marks = eng::FindObjectsOfType<DoubleEffect_x_Num>();
        if (c.mark) {
            ASSERT_EQ(marks.size(), 2u);  // the two plain blocks, not the extra ball
            for (auto* m : marks)
                EXPECT_EQ(m->text_xNum->text(), c.mark);
        } else {
            EXPECT_TRUE(marks.empty());
        }
        h->RunFor(1.f);
        EXPECT_TRUE(eng::FindObjectsOfType<DoubleEffect_x_Num>().empty());
        calc().dicBlockData = nullptr;
    }
}

}  // namespace

namespace {
using BlockKindsTest = BlocksTest;

// Every kind comes out of the pool as that kind, and goes back to the list of its row.
TEST_F(BlockKindsTest, EveryBuiltKindRoundTripsThroughItsPool) {
    ClearBoard();
    for (const BlockKind& kind : BlockKinds::All()) {
        if (kind.subPart) continue;
        SCOPED_TRACE(static_cast<int>(kind.kind));
        for (int i = 0; i < 2 * kind.variants(); ++i) {
            eng::GameObject* obj = pool().PopObject(kind.kind);
            ASSERT_NE(obj, nullptr);
            auto* block = obj->GetComponent<BlockBaseCtrl>();
            ASSERT_NE(block, nullptr);
            EXPECT_EQ(block->BlockType(), kind.kind);
            EXPECT_FALSE(BlockMgr::isSubPart(*block));
            pool().PushObject(obj);
            auto& list =
                kind.pool == BlockKind::Pool::eParent ? pool().listParentObject : pool().listObjBlock;
            ASSERT_FALSE(list.empty());
            EXPECT_EQ(list.back().get(), obj);
        }
    }
}
}  // namespace
