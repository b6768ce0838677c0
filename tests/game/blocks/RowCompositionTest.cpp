/*
 * Checks how a new row is put together from the weights of a stage table row: how many blocks it
 * gets, of which kinds, in which cells and with what hit points. Compose installs a table, selects
 * the turn, clears the board and the cell marks, has the board fill a fresh row and returns the
 * blocks found under it. The tests start from PlainRow and change single weights, so that a draw
 * has one possible outcome or the counts do not depend on it. The last tests cover the multiplier
 * text, the weighted pick and the multiplier warning without composing a row.
 */
#include <functional>
#include <set>
#include <vector>

#include "blocks/DoubleEffect_x_Num.h"
#include "blocks/NomalBlockCtrl.h"
#include "tests/game/GameHarness.h"
#include "tests/game/blocks/BlocksFixture.h"

namespace {

// A row of the stage table that places plain blocks only, at x1, with no multi-cell block.
BlockData PlainRow() {
    // Each weight set here is the only one in its group, so these draws have a fixed result: three
    // single blocks, x1, no multi-cell block and the sugar category. With the extra ball that
    // makes 4 blocks in the row.
    BlockData r;
    r.sum1blocks_3 = 1;
    r.multiple_x1 = 1;
    r.over2blocks_nothing = 1;
    r.prob1block_sugar = 1;
    return r;
}

class RowCompositionTest : public BlocksTest {
  protected:
    // Uses `rows` as the stage table (row k for turn k) and composes one row at `turn` into a fresh row.
    std::vector<BlockBaseCtrl*> Compose(std::vector<BlockData> rows, int turn) {
        // The dictionary stores pointers into table_, so the table must be in its final place
        // before they are taken. Clearing the dictionary right after drops the pointers of an
        // earlier call.
        table_ = std::move(rows);
        dict_.Clear();
        for (size_t i = 0; i < table_.size(); ++i)
            dict_.Add(static_cast<int32_t>(i + 1), &table_[i]);
        calc().dicBlockData = &dict_;
        gm().GameLevel = turn;
        // This runs before the row is composed, with the same turn that GameLevel holds; the tests
        // read the row it led to from nLevel.
        EXPECT_TRUE(calc().isExistData(turn));
        ClearBoard();
        row_ = Row(8);
        // Cells marked by an earlier composition would count as taken, so the marks are cleared
        // before the new row is filled.
        BlockMgr::ClearBoolArray(board().bCheckBlock);
        board().CreateBlock(row_->gameObject());
        std::vector<BlockBaseCtrl*> blocks;
        // The search can return the row itself, which is also a BlockBaseCtrl, so it is filtered
        // out. Passing true includes inactive children.
        for (BlockBaseCtrl* b : row_->gameObject()->GetComponentsInChildren<BlockBaseCtrl>(true))
            if (b != row_) blocks.push_back(b);
        return blocks;
    }

    static int Count(const std::vector<BlockBaseCtrl*>& blocks, BT kind) {
        int n = 0;
        for (auto* b : blocks)
            n += b->BlockType() == kind;
        return n;
    }

    // Owns the rows that dict_ points to and must not be resized while the dictionary is in use.
    std::vector<BlockData> table_;
    TableDict<int32_t, BlockData> dict_;
    ParentBlockCtrl* row_ = nullptr;
};

TEST_F(RowCompositionTest, CountMultiCellPickPlusBallAndSingles) {
    struct Case {
        const char* name;
        std::function<void(BlockData&)> weights;
        // blocks counts the extra ball too, so it is one more than plain in these cases: 0 + 1, 6
        // + 1 and 3 + 1.
        int blocks, plain;
    };
    const Case cases[] = {
        {"no single block: the extra ball alone",
         [](BlockData& r) {
             r.sum1blocks_3 = 0;
             r.sum1blocks_0 = 1;
         },
         1, 0},
        {"six singles fill the row with the extra ball",
         [](BlockData& r) {
             r.sum1blocks_3 = 0;
             r.sum1blocks_6 = 1;
         },
         7, 6},
        // Every multi-cell weight 0: the pick finds nothing and nothing is placed for it.
        {"no multi-cell pick places nothing", [](BlockData& r) { r.over2blocks_nothing = 0; }, 4, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BlockData r = PlainRow();
        c.weights(r);
        // Cells are drawn at random, so one table is composed several times to give a collision of
        // two blocks a chance to show.
        for (int draw = 0; draw < 5; ++draw) {
            std::vector<BlockBaseCtrl*> blocks = Compose({r}, 1);
            ASSERT_EQ(static_cast<int>(blocks.size()), c.blocks);
            EXPECT_EQ(Count(blocks, BT::ePlusBlock), 1);
            EXPECT_EQ(Count(blocks, BT::eBlock), c.plain);
            std::set<int> cells;
            for (auto* b : blocks) {
                // Every block stands on its own cell of the new-row line.
                EXPECT_TRUE(cells.insert(b->BlockNum()).second);
                // Cells are 100 apart and cell 0 is centred at -299.5, so cell 3 stands at 0.5.
                EXPECT_NEAR(b->transform()->position().x, -299.5f + 100.f * static_cast<float>(b->BlockNum()),
                            0.01f);
                EXPECT_NEAR(b->transform()->position().y, 419.5f, 0.01f);
            }
        }
    }
}

// A multi-cell pick of c cells leaves n - c single blocks, and nothing overlaps.
TEST_F(RowCompositionTest, MultiCellPickLeavesTheRestToSingles) {
    // weight points to the BlockData field that is switched on for the case. cells is what the
    // pick takes from the row's six, and pieces is how many block objects carry its type: a
    // four-cell lock is four objects, while a six-cell long block is a single one.
    struct Case {
        int32_t BlockData::*weight;
        BT kind;
        int cells;
        int pieces;
    };
    const Case cases[] = {
        {&BlockData::over2blocks_long3, BT::eLong3Block, 3, 1},
        {&BlockData::over2blocks_long6, BT::eLong6Block, 6, 1},
        {&BlockData::over2blocks_pipe2, BT::eLong2PipeBlock, 2, 1},
        {&BlockData::over2blocks_pipe3, BT::eLong3PipeBlock, 3, 1},
        {&BlockData::over2blocks_lock2, BT::eLock2Block, 2, 2},
        {&BlockData::over2blocks_lock4, BT::eLock4Block, 4, 4},
        {&BlockData::over2blocks_moving3, BT::eMove3Block, 3, 1},
        {&BlockData::over2blocks_moving5, BT::eMove5Block, 5, 1},
        {&BlockData::over2blocks_moving6, BT::eMove6Block, 6, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        BlockData r = PlainRow();
        r.sum1blocks_3 = 0;
        r.sum1blocks_6 = 1;
        // The "nothing" weight has to go to 0, otherwise the draw could choose it instead of the
        // pick under test.
        r.over2blocks_nothing = 0;
        r.*c.weight = 1;
        for (int draw = 0; draw < 6; ++draw) {
            std::vector<BlockBaseCtrl*> blocks = Compose({r}, 1);
            EXPECT_EQ(Count(blocks, c.kind), c.pieces);
            // A three-cell pick leaves 6 - 3 = 3 plain blocks; a six-cell pick leaves none.
            EXPECT_EQ(Count(blocks, BT::eBlock), std::max(0, 6 - c.cells));
            EXPECT_EQ(Count(blocks, BT::ePlusBlock), 1);
            int marked = 0;
            for (bool b : board().bCheckBlock)
                marked += b;
            // The cell count stays the same whichever pick is made: six for the blocks and one for
            // the extra ball. A lower number would mean that two pieces share a cell.
            EXPECT_EQ(marked, 7);
        }
    }
}

TEST_F(RowCompositionTest, TurnPicksItsTableRowOrTheLast) {
    BlockData small = PlainRow();
    BlockData big = PlainRow();
    big.sum1blocks_3 = 0;
    big.sum1blocks_6 = 1;
    // Rows 1 to 39 give 3 singles and row 40 gives 6, so the block count tells which row was used.
    // Turn 12 gives 3 + 1 = 4 blocks; turn 57 is past the end, falls back to row 40 and gives 6 +
    // 1 = 7.
    std::vector<BlockData> rows(40, small);
    rows[39] = big;
    EXPECT_EQ(Compose(rows, 12).size(), 4u);
    EXPECT_EQ(calc().nLevel, 12);
    EXPECT_EQ(Compose(rows, 57).size(), 7u);
    EXPECT_EQ(calc().nLevel, 40);
    // Turns count from 1, so 0 has no row, and it is not moved up to the first one either.
    EXPECT_FALSE(calc().isExistData(0));
}

TEST_F(RowCompositionTest, MultiplierRaisesNumberedBlocksOnly) {
    // Turn 9 at x2.5: plain blocks 22; the extra ball and the boxes keep theirs.
    BlockData r = PlainRow();
    r.sum1blocks_3 = 0;
    r.sum1blocks_6 = 1;
    r.multiple_x1 = 0;
    r.multiple_x2_5 = 1;
    // Several categories get weight 1, so which kinds appear differs between runs; the switch
    // below checks whatever was drawn.
    r.prob1block_prize = 1;
    r.prob1block_prize_gold = 1;
    r.prob1block_skill = 1;
    r.prob1block_skill_low = 1;
    r.prob1block_power = 1;
    r.prob1block_coin = 1;
    std::vector<BlockBaseCtrl*> blocks = Compose({r}, 9);
    EXPECT_FLOAT_EQ(board().fDoubleBlockNum, 2.5f);
    EXPECT_EQ(board().strDoubleAniName, "2.5");
    for (BlockBaseCtrl* b : blocks) {
        switch (b->BlockType()) {
            case BT::eBlock:
                // 9 x 2.5 is 22.5, and the fraction is dropped.
                EXPECT_EQ(b->BlockHp(), 22);
                EXPECT_EQ(Text(*b), "22");
                break;
            case BT::eCoin:
                // The coin box stands apart from the other boxes: it is expected at 2 in this row,
                // where the default arm expects 1.
                EXPECT_EQ(b->BlockHp(), 2);
                break;
            case BT::ePlusBlock:
                EXPECT_EQ(b->BlockHp(), 9);
                break;
            default:
                EXPECT_EQ(b->BlockHp(), 1) << static_cast<int>(b->BlockType());
                break;
        }
    }
}

TEST_F(RowCompositionTest, PrizeWithoutSubPickIsKindNoneAndKeepsItsHitPoints) {
    BlockData r = PlainRow();
    r.prob1block_sugar = 0;
    // The prize category is the only one with a weight, while its own sub-weights stay 0. All
    // three singles therefore end as kind eNone on a normal block, and they keep the turn's 5 hit
    // points instead of the 10 that x2 would give.
    r.prob1block_prize = 1;
    r.multiple_x1 = 0;
    r.multiple_x2 = 1;
    std::vector<BlockBaseCtrl*> blocks = Compose({r}, 5);
    ASSERT_EQ(Count(blocks, BT::eNone), 3);
    for (BlockBaseCtrl* b : blocks)
        if (b->BlockType() == BT::eNone) {
            EXPECT_NE(b->GetComponent<NomalBlockCtrl>(), nullptr);
            EXPECT_EQ(b->BlockHp(), 5);
        }
}

// Every category that is not drawn further places its own kind; a number outside the categories places
// a plain block.
TEST_F(RowCompositionTest, EachCategoryPlacesItsKind) {
    using C = CalcBlock::BlockCategory;
    // The last two entries are the numbers outside the categories: -1, which is also what
    // CalcPercent returns when nothing can be picked, and one past the horizontal square.
    const std::pair<int, BT> cases[] = {
        {static_cast<int>(C::eBlockSugar), BT::eBlock},
        {static_cast<int>(C::eBlockPower), BT::ePower},
        {static_cast<int>(C::eBlockCoin), BT::eCoin},
        {static_cast<int>(C::eBlockShield), BT::eShield},
        {static_cast<int>(C::eBlockGhost), BT::eGhost},
        {static_cast<int>(C::eBlockChameleon), BT::eChameleon},
        {static_cast<int>(C::eBlockRotation), BT::eRotation},
        {static_cast<int>(C::eBlockFreeze), BT::eFreeze},
        {static_cast<int>(C::eBlockBlackHole), BT::eBlackHole},
        {static_cast<int>(C::eBlockPipeHorizon), BT::ePipeHorizon},
        {static_cast<int>(C::eBlockPipeVertical), BT::ePipeVertical},
        {static_cast<int>(C::eBlockPipeCross), BT::ePipeCross},
        {static_cast<int>(C::eBlockPipeBandUp), BT::ePipeBandUp},
        {static_cast<int>(C::eBlockPipeBandDown), BT::ePipeBandDown},
        {static_cast<int>(C::eBlockArrow_0), BT::eArrow_0},
        {static_cast<int>(C::eBlockArrow_45), BT::eArrow_45},
        {static_cast<int>(C::eBlockArrow_90), BT::eArrow_90},
        {static_cast<int>(C::eBlockArrow_135), BT::eArrow_135},
        {static_cast<int>(C::eBlockArrow_180), BT::eArrow_180},
        {static_cast<int>(C::eBlockArrow_225), BT::eArrow_225},
        {static_cast<int>(C::eBlockArrow_270), BT::eArrow_270},
        {static_cast<int>(C::eBlockArrow_315), BT::eArrow_315},
        {static_cast<int>(C::eBlockTrump_Spade), BT::eSpade},
        {static_cast<int>(C::eBlockTrump_Clover), BT::eClover},
        {static_cast<int>(C::eBlockTrump_Heart), BT::eHeart},
        {static_cast<int>(C::eBlockTrump_Diamond), BT::eDiamond},
        {static_cast<int>(C::eBlockTrump_Hexagon), BT::eHexagon},
        {static_cast<int>(C::eBlockTrump_Circle), BT::eCircle},
        {static_cast<int>(C::eBlockTrump_Verticalsquare), BT::eVerticalSquare},
        {static_cast<int>(C::eBlockTrump_Horisonsquare), BT::eHorisonSquare},
        {-1, BT::eBlock},
        {static_cast<int>(C::eBlockTrump_Horisonsquare) + 1, BT::eBlock},
    };
    for (const auto& [category, kind] : cases) {
        SCOPED_TRACE(category);
        ClearBoard();
        ParentBlockCtrl* row = Row(8);
        BlockMgr::ClearBoolArray(board().bCheckBlock);
        EXPECT_EQ(board().CreateBlockType(row->gameObject(), category), 1);
        std::vector<BlockBaseCtrl*> placed;
        // Some blocks carry children that are block controllers themselves; isSubPart leaves those
        // out, so a block with such a part still counts as one.
        for (BlockBaseCtrl* b : row->gameObject()->GetComponentsInChildren<BlockBaseCtrl>(true))
            if (b != row && !BlockMgr::isSubPart(*b)) placed.push_back(b);
        ASSERT_EQ(placed.size(), 1u);
        EXPECT_EQ(placed[0]->BlockType(), kind);
    }
}

TEST(DoubleMark, ReadsTheShortestDecimal) {
    // A whole multiplier is written without a decimal point, so 3 gives x3 and not x3.0.
    EXPECT_EQ(DoubleEffect_x_Num::MarkText(3.f), "x3");
    EXPECT_EQ(DoubleEffect_x_Num::MarkText(2.5f), "x2.5");
    EXPECT_EQ(DoubleEffect_x_Num::MarkText(4.5f), "x4.5");
}

TEST(CalcBlockPick, WeightedPickAndWarning) {
    GameHarness h;
    // The arguments are the weights and their sum, and the result is the index picked. With a sum
    // of 0 there is nothing to pick, which is reported as -1.
    EXPECT_EQ(CalcBlock::CalcPercent({0, 0, 0}, 0), -1);
    // Index 1 holds the whole weight, so repeated draws must not land on a neighbour with weight
    // 0.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(CalcBlock::CalcPercent({0, 5, 0}, 5), 1);

    struct Case {
        std::vector<int> allowed;  // weights x1, x1.5, ... x5
        float m;
        bool warns;
    };
    // In these cases the lowest multiplier with a weight gives no warning and the higher ones do.
    // With x2, x3 and x4 allowed, 2 is quiet while 3 and 4 warn; with x1 allowed, 1.5 already
    // warns.
    const Case cases[] = {
        {{1, 1, 1, 0, 0, 0, 0, 0, 0}, 1.5f, true}, {{1, 1, 1, 0, 0, 0, 0, 0, 0}, 2.f, true},
        {{0, 0, 1, 0, 1, 0, 1, 0, 0}, 2.f, false}, {{0, 0, 1, 0, 1, 0, 1, 0, 0}, 3.f, true},
        {{0, 0, 1, 0, 1, 0, 1, 0, 0}, 4.f, true},
    };
    for (const Case& c : cases) {
        BlockData r;
        // The order must match that of the allowed list, since entry i is copied to the field at
        // i.
        int32_t* w[] = {&r.multiple_x1,   &r.multiple_x1_5, &r.multiple_x2,
                        &r.multiple_x2_5, &r.multiple_x3,   &r.multiple_x3_5,
                        &r.multiple_x4,   &r.multiple_x4_5, &r.multiple_x5};
        for (size_t i = 0; i < 9; ++i)
            *w[i] = c.allowed[i];
        TableDict<int32_t, BlockData> dict;
        dict.Add(1, &r);
        eng::GameObject* obj = eng::GameObject::Create("CalcBlock");
        auto* calcBlock = obj->AddComponent<CalcBlock>();
        calcBlock->dicBlockData = &dict;
        // The table has a single row, so turn 3 falls back to row 1.
        ASSERT_TRUE(calcBlock->isExistData(3));
        EXPECT_EQ(calcBlock->CalcMultipleAni(c.m), c.warns) << c.m;
        // The component points to the dictionary of this loop pass, so it is destroyed before that
        // goes out of scope.
        eng::DestroyImmediate(obj);
    }
}

}  // namespace
