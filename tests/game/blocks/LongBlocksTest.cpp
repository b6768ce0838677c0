/*
 * Checks the blocks that cover several cells: plain long blocks and pipes, moving blocks that
 * slide inside their row, and chains of lock pieces that open one after another. The fixture asks
 * the board for a block, which draws a position, marks its cells in the shared `bCheckBlock` flags
 * and returns the object. Positions and some classes are drawn at random, so tests either repeat
 * until every outcome has shown or read the drawn values back from the block. Time passes only
 * when the harness is stepped, which lets slides be measured to the frame.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "blocks/LockBlockBaseCtrl.h"
#include "blocks/LongBlockBaseCtrl.h"
#include "blocks/Move3BlockCtrl.h"
#include "blocks/Move5_1BlockCtrl.h"
#include "blocks/Move6_1BlockCtrl.h"
#include "blocks/Move6_2BlockCtrl.h"
#include "blocks/MoveBlockBaseCtrl.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "play/CameraShake.h"
#include "play/UIMgr.h"
#include "tests/game/blocks/BlocksFixture.h"

namespace {

class LongBlocksTest : public BlocksTest {
  protected:
    // Returns null when the board makes no block, and also when the block drawn is not a `T`. For
    // a lock chain the result is one piece of it, not the whole chain.
    template <class T = BlockBaseCtrl>
    T* Long(BT kind, ParentBlockCtrl* row) {
        // The flags describe one row at a time. Marks left by an earlier block would mix with
        // those of the new one, which the span and track tests read back.
        BlockMgr::ClearBoolArray(board().bCheckBlock);
        eng::GameObject* obj = board().SetLongBlock(kind, row->transform());
        return obj ? dynamic_cast<T*>(obj->GetComponent<BlockBaseCtrl>()) : nullptr;
    }
    float X(const BlockBaseCtrl* b) const { return b->transform()->position().x; }
    int Played(const std::string& id) const {
        auto s = h->sounds();
        return static_cast<int>(std::count(s.begin(), s.end(), id));
    }
    bool Shaking() {
        eng::Camera* cam = gm().UIMgr()->GameMainCamera.get();
        return cam->gameObject()->GetComponent<CameraShake>()->shaking();
    }
    // On a cleared board, a 5-cell moving block of the 200-unit slide starting that slide from its left end.
    MoveBlockBaseCtrl* FiveFromItsLeftEnd() {
        ClearBoard();
        MoveBlockBaseCtrl* five = nullptr;
        // Objects made anew draw either class of the kind.
        for (int i = 0; i < 40 && !five; ++i) {
            // The board is not cleared between tries, so a block of the wrong class stays in use
            // and the pool cannot hand the same one out again.
            auto* b = Long<MoveBlockBaseCtrl>(BT::eMove5Block, Row(8));
            if (dynamic_cast<Move5_1BlockCtrl*>(b)) five = b;
        }
        if (!five) return nullptr;
        // The running slide has to stop before the block is put at `FrontX`, or it would go on
        // moving it from its old course. `MoveCheck` then starts a fresh slide from the new place.
        five->StopMove();
        eng::Vector3 p = five->transform()->position();
        five->transform()->set_position({five->FrontX, p.y, p.z});
        five->MoveCheck();
        return five;
    }
    std::vector<LockBlockBaseCtrl*> Pieces(ParentBlockCtrl* row) {
        std::vector<LockBlockBaseCtrl*> out;
        for (auto* b : row->gameObject()->GetComponentsInChildren<LockBlockBaseCtrl>())
            out.push_back(b);
        // Sorted left to right by cell, so callers can turn the list into opening order by
        // reversing it when the chain opens from its end.
        std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->BlockNum() < b->BlockNum(); });
        return out;
    }
};

// Where long blocks lie: every span inside the row, centred on its cells, each outcome drawn.
TEST_F(LongBlocksTest, SpansAndCentres) {
    struct Case {
        BT kind;
        int cells;
        std::set<int> firsts;
    };
    // A block of n cells can start at cells 0 to 7 - n, so five cells allow 0, 1 and 2.
    const Case cases[] = {
        {BT::eLong3Block, 3, {0, 1, 2, 3, 4}},
        {BT::eLong4Block, 4, {0, 1, 2, 3}},
        {BT::eLong5Block, 5, {0, 1, 2}},
        {BT::eLong6Block, 6, {0, 1}},
        {BT::eLong2PipeBlock, 2, {0, 1, 2, 3, 4, 5}},
        {BT::eLong3PipeBlock, 3, {0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        std::set<int> seen;
        // 80 draws make it very unlikely that a possible first cell is missed, even for the 2-cell
        // pipe with its six.
        for (int i = 0; i < 80; ++i) {
            ClearBoard();
            auto* b = Long<LongBlockBaseCtrl>(c.kind, Row(8));
            ASSERT_NE(b, nullptr);
            ASSERT_EQ(static_cast<int>(b->nBlockNum.size()), c.cells);
            seen.insert(b->nBlockNum[0]);
            for (int k = 0; k < c.cells; ++k) {
                EXPECT_EQ(b->nBlockNum[static_cast<size_t>(k)], b->nBlockNum[0] + k);
                EXPECT_TRUE(board().bCheckBlock[static_cast<size_t>(b->nBlockNum[0] + k)]);
            }
            // Cell 0 is centred at -299.5 and cells are 100 apart. Four cells from cell 2 have
            // their centre at -299.5 + 100 * (2 + 1.5) = 50.5.
            float centre = -299.5f + 100.f * (static_cast<float>(b->nBlockNum[0]) + (c.cells - 1) * 0.5f);
            EXPECT_NEAR(X(b), centre, 0.01f);
            EXPECT_NEAR(b->transform()->position().y, 419.5f, 0.01f);
        }
        // Equality works both ways: no start outside the set was drawn, and none inside it was
        // missed.
        EXPECT_EQ(seen, c.firsts);
    }
}

TEST_F(LongBlocksTest, HitPointsPointsAndSounds) {
    ClearBoard();
    gm().GameLevel = 12;
    auto* five = Long(BT::eLong5Block, Row(8));
    // The 5-cell block has five times the level, 12 * 5 = 60, and the multiplier of 1.5 makes that
    // 90.
    EXPECT_EQ(five->BlockHp(), 60);
    five->SetHpMultiple(1.5f);
    EXPECT_EQ(five->BlockHp(), 90);
    EXPECT_EQ(Text(*five), "90");
    auto* pipe = Long(BT::eLong3PipeBlock, Row(7));
    EXPECT_EQ(pipe->blockPoint, 1);
    gm().GameLevel = 20;
    auto* move = Long<MoveBlockBaseCtrl>(BT::eMove6Block, Row(6));
    ASSERT_NE(move, nullptr);
    // At level 20 one class has four times the level and the other three times, so the expected
    // value follows the class that was drawn.
    EXPECT_EQ(move->BlockHp(), dynamic_cast<Move6_2BlockCtrl*>(move) ? 80 : 60);
    // The destroy sound depends on the class only, on every reuse.
    for (int use = 0; use < 3; ++use) {
        ClearBoard();
        EXPECT_EQ(Long(BT::eLong4Block, Row(8))->eSoundName, SoundMgr::eSound::BlockDestroy_1to3);
        EXPECT_EQ(Long(BT::eLong3Block, Row(7))->eSoundName, SoundMgr::eSound::BlockDestroy_4to6);
    }
}

// A 3-cell sugar block and a 2-cell pipe break without a shake; a 4-cell block and a 3-cell pipe shake.
TEST_F(LongBlocksTest, BigBreaksShakeTheCamera) {
    const std::pair<BT, bool> cases[] = {{BT::eLong3Block, false},
                                         {BT::eLong2PipeBlock, false},
                                         {BT::eLong4Block, true},
                                         {BT::eLong3PipeBlock, true}};
    for (auto [kind, shakes] : cases) {
        SCOPED_TRACE(static_cast<int>(kind));
        ClearBoard();
        // Lets the shake of the case before die away. Otherwise the shake of the 4-cell block
        // could pass for one from the 3-cell pipe.
        h->RunFor(1);
        gm().GameLevel = 1;
        BlockBaseCtrl* b = Long(kind, Row(5));
        // No step follows, so the shake and the return to the pool must both happen within the hit
        // itself.
        b->HitBomb(1000);
        EXPECT_EQ(Shaking(), shakes);
        EXPECT_TRUE(InPool(b->gameObject()));
    }
}

// Tracks of the moving blocks, and the cells they reserve.
TEST_F(LongBlocksTest, MovingTracks) {
    std::map<int, std::set<int>> fronts;
    for (int i = 0; i < 120; ++i) {
        for (BT kind : {BT::eMove3Block, BT::eMove4Block, BT::eMove5Block, BT::eMove6Block}) {
            ClearBoard();
            auto* b = Long<MoveBlockBaseCtrl>(kind, Row(8));
            ASSERT_NE(b, nullptr);
            int len = b->nLongNum;
            // The list is `nBack` + 1 long: first the block's cells from `nFront` on, then -1 for
            // the rest. With cells 3 to 6 that gives seven entries, 3, 4, 5, 6 and three times -1,
            // so code that walks the list has to skip the -1 entries.
            ASSERT_EQ(static_cast<int>(b->nBlockNum.size()), b->nBack + 1);
            for (int k = 0; k < static_cast<int>(b->nBlockNum.size()); ++k)
                EXPECT_EQ(b->nBlockNum[static_cast<size_t>(k)], k < len ? b->nFront + k : -1);
            // Every cell from front to back is reserved and no other, so the rest of the row stays
            // free for other blocks.
            for (int c = 0; c < 7; ++c)
                EXPECT_EQ(board().bCheckBlock[static_cast<size_t>(c)], c >= b->nFront && c <= b->nBack);
            fronts[static_cast<int>(kind)].insert(b->nFront);
            if (kind == BT::eMove4Block && b->nPosNum == 5) {
                EXPECT_EQ(b->nBlockNum, (std::vector<int>{3, 4, 5, 6, -1, -1, -1}));
            }
        }
    }
    // The keys are the numeric values of the block kinds. Indexing a map with a missing key gives
    // an empty set, so renumbering the kinds makes these checks fail.
    EXPECT_EQ(fronts[11], (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(fronts[12], (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(fronts[14], (std::set<int>{1}));
}

// Slides: 100 units a second, back and forth, carried down by the row, stopped in the pool.
TEST_F(LongBlocksTest, MovingBlocksShuttleWithTheirRow) {
    MoveBlockBaseCtrl* five = FiveFromItsLeftEnd();
    ASSERT_NE(five, nullptr);
    // From its left end it crosses its 200-unit slide in 2 s.
    EXPECT_NEAR(five->ftime, 2.f, 0.001f);
    EXPECT_NEAR(five->BackX - five->FrontX, 200.f, 0.01f);
    h->RunFor(1.f);
    EXPECT_NEAR(X(five), five->FrontX + 100.f, 2.f);
    float y = five->transform()->position().y;
    // The row drops 100 units while the block is in mid-slide. The slide may change only x and the
    // row's move only y, or one would undo the other.
    board().MoveBlock();
    h->RunFor(1.0f);
    EXPECT_NEAR(five->transform()->position().y, y - 100.f, 0.01f);
    // After 2 s more it has covered the whole slide and turned.
    h->RunFor(1.0f);
    float x = X(five);
    EXPECT_GE(x, five->FrontX - 0.01f);
    EXPECT_LE(x, five->BackX + 0.01f);
    board().PushObjectOne(five->gameObject());
    // A slide still running would carry the block up to 50 units in this time, so a local x of 0
    // shows that it was stopped.
    h->RunFor(0.5f);
    EXPECT_NEAR(five->transform()->localPosition().x, 0.f, 0.01f);

    ClearBoard();
    auto* three = Long<Move3BlockCtrl>(BT::eMove3Block, Row(8));
    ASSERT_NE(three, nullptr);
    EXPECT_NEAR(three->BackX - three->FrontX, 105.f, 0.01f);
    h->RunFor(0.02f);
    // Called shortly after the start, it must set the time of a full slide, 105 units * 0.01 s =
    // 1.05 s, not of what is left of one.
    three->ResetPosition();
    EXPECT_NEAR(three->ftime, 1.05f, 0.001f);
}

// Each slide of a moving block takes its length times 0.01 s, to the frame: 2 s for 200 units, turn after
// turn.
TEST_F(LongBlocksTest, ASlideTakesItsTimeToTheFrame) {
    MoveBlockBaseCtrl* five = FiveFromItsLeftEnd();
    ASSERT_NE(five, nullptr);
    // Rounded, not cut off, because the division may come out just under a whole number and lose a
    // frame.
    const int perSlide = static_cast<int>(std::lround(2.0 / eng::test::Harness::kStep));
    for (int slide = 0; slide < 4; ++slide) {
        SCOPED_TRACE(slide);
        // The block starts at its left end, so even slides run to `BackX` and odd ones back to
        // `FrontX`.
        const float to = slide % 2 == 0 ? five->BackX : five->FrontX;
        int frames = 0;
        // The ten spare frames let a late arrival be counted and keep a stuck block from looping
        // for ever. Each count starts on the frame the last slide ended, so a frame lost at a turn
        // shows up in the next slide.
        while (frames < perSlide + 10 && std::fabs(X(five) - to) > 0.001f) {
            h->Step();
            ++frames;
        }
        EXPECT_EQ(frames, perSlide);
    }
}

// A ball's hit plays the block's hit animation; a skill's damage shows as "-d" over the block for a moment.
TEST_F(LongBlocksTest, HitsAndSkillDamageShowOnEveryBigBlock) {
    for (BT kind : {BT::eLong3Block, BT::eLong6Block, BT::eLong2PipeBlock, BT::eLock3Block, BT::eMove3Block,
                    BT::eMove6Block}) {
        SCOPED_TRACE(static_cast<int>(kind));
        ClearBoard();
        gm().GameLevel = 30;
        ParentBlockCtrl* row = Row(5);
        BlockBaseCtrl* b = Long(kind, row);
        ASSERT_NE(b, nullptr);
        // The piece the board returns may be a locked one, which ignores hits, so the open piece
        // of the chain is used instead.
        if (kind == BT::eLock3Block)
            for (auto* piece : Pieces(row))
                if (piece->eNumLockState() == LockBlockBaseCtrl::LockState::eUnlock) b = piece;
        h->Step();
        ASSERT_NE(b->animator, nullptr);
        ASSERT_NE(b->objTextBlockBombHp, nullptr);
        b->HP_Check(Ball());
        EXPECT_EQ(b->animator->currentClip(), "crash");
        // Read after the ball's hit, so that the difference below is the skill's 7 alone.
        const int hp = b->BlockHp();
        b->HitBomb(7);
        EXPECT_EQ(b->BlockHp(), hp - 7);
        EXPECT_EQ(b->animator->currentClip(), "bomb");
        EXPECT_EQ(b->objTextBlockBombHp->GetComponent<eng::TextMesh>()->text(), "-7");
        h->RunFor(1.f);
        EXPECT_EQ(b->objTextBlockBombHp->GetComponent<eng::TextMesh>()->text(), "");
        // A ball's hit takes a damage number that still shows away at once.
        b->HitBomb(2);
        b->HP_Check(Ball());
        h->Step();
        EXPECT_EQ(b->objTextBlockBombHp->GetComponent<eng::TextMesh>()->text(), "");
    }
}

TEST_F(LongBlocksTest, LockChainOpensPieceByPiece) {
    // A chain can be opened by balls or by blasts, and these run through different calls, so the
    // whole sequence is played once for each.
    for (bool byBall : {true, false}) {
        SCOPED_TRACE(byBall ? "balls" : "blasts");
        ClearBoard();
        gm().GameLevel = 10;
        ParentBlockCtrl* row = Row(5);
        auto* first = Long<LockBlockBaseCtrl>(BT::eLock4Block, row);
        ASSERT_NE(first, nullptr);
        std::vector<LockBlockBaseCtrl*> pieces = Pieces(row);
        ASSERT_EQ(pieces.size(), 4u);
        for (auto* p : pieces) {
            // Each piece has the level as its hit points, 10, and the multiplier doubles that to
            // 20. The hits of 20 further down therefore break a piece exactly.
            p->SetHpMultiple(2);
            EXPECT_EQ(p->BlockHp(), 20);
            EXPECT_EQ(p->blockPoint, first->blockPoint);
        }
        bool front = first->LockPos() == LockBlockBaseCtrl::UnLockPos::eFront;
        std::vector<LockBlockBaseCtrl*> order = pieces;
        // From here `order[0]` is the open end and each later entry is the next piece to open,
        // whichever side the chain starts from.
        if (!front) std::reverse(order.begin(), order.end());
        // Only the starting end is open; a locked piece ignores a ball silently and a blast audibly.
        EXPECT_EQ(order[0]->eNumLockState(), LockBlockBaseCtrl::LockState::eUnlock);
        h->ClearLog();
        eng::GameObject* ball = Ball(5);
        auto before = h->sounds().size();
        order[1]->HP_Check(ball);
        EXPECT_EQ(order[1]->BlockHp(), 20);
        EXPECT_EQ(h->sounds().size(), before);
        order[1]->HitBomb(5);
        EXPECT_EQ(order[1]->BlockHp(), 20);
        EXPECT_GT(h->sounds().size(), before);
        int pointsBefore = gm().DeleteBlockPoint;
        // On each pass the current piece must have been opened by the break before it, while the
        // next one is still locked. A break that opened two pieces at once would fail here.
        for (size_t i = 0; i < order.size(); ++i) {
            EXPECT_EQ(order[i]->eNumLockState(), LockBlockBaseCtrl::LockState::eUnlock) << i;
            if (i + 1 < order.size()) {
                EXPECT_EQ(order[i + 1]->eNumLockState(), LockBlockBaseCtrl::LockState::eLock) << i;
            }
            if (byBall) {
                order[i]->HP_Check(Ball(20));
            } else {
                order[i]->HitBomb(20);
                // A blast is played in two calls, the damage first and then this one. The ball's
                // way needs only `HP_Check`.
                order[i]->AfterHitBomb();
            }
            EXPECT_TRUE(InPool(order[i]->gameObject()));
        }
        // Each of the four pieces pays its own points, once.
        EXPECT_EQ(gm().DeleteBlockPoint - pointsBefore, 4 * first->blockPoint);
    }
}

TEST_F(LongBlocksTest, LockPiecesInTheMilkTeaVolleyAndTheMasterKey) {
    ClearBoard();
    ParentBlockCtrl* row = Row(5);
    auto* first = Long<LockBlockBaseCtrl>(BT::eLock3Block, row);
    std::vector<LockBlockBaseCtrl*> order = Pieces(row);
    if (first->LockPos() == LockBlockBaseCtrl::UnLockPos::eEnd) std::reverse(order.begin(), order.end());
    // The mode has to be set before the break, since it is the break that turns the next piece's
    // collider into a trigger. It is put back to none afterwards so that the later hits are
    // ordinary ones.
    gm().eModeName = GameMgr::ModeName::Milktea;
    order[0]->HitBomb(1000);
    EXPECT_TRUE(order[1]->GetComponent<eng::BoxCollider2D>()->isTrigger());
    gm().eModeName = GameMgr::ModeName::None;
    // The master key opens the rest; a piece whose neighbour is gone opens nothing.
    order[2]->UnlockAni();
    // The key opens the piece through an animation, so its state is read only after time has
    // passed.
    h->RunFor(1);
    EXPECT_EQ(order[2]->eNumLockState(), LockBlockBaseCtrl::LockState::eUnlock);
    order[2]->HitBomb(1000);
    h->ClearLog();
    // The pieces on both sides are already gone by now. The break finds nothing to open and must
    // still give the piece back to the pool.
    order[1]->HitBomb(1000);
    EXPECT_TRUE(InPool(order[1]->gameObject()));
}

// A piece given back leaves its chain: reused in a new chain, the old chain's break cannot open it, and
// it takes hits again.
TEST_F(LongBlocksTest, APooledPieceLeavesItsOldChain) {
    ClearBoard();
    ParentBlockCtrl* row = Row(5);
    auto* first = Long<LockBlockBaseCtrl>(BT::eLock2Block, row);
    std::vector<LockBlockBaseCtrl*> old = Pieces(row);
    if (first->LockPos() == LockBlockBaseCtrl::UnLockPos::eEnd) std::reverse(old.begin(), old.end());
    LockBlockBaseCtrl* opener = old[0];
    LockBlockBaseCtrl* locked = old[1];
    // The locked piece goes back (its row reached the end line, say) and serves in a new chain.
    board().PushObjectOne(locked->gameObject());
    ParentBlockCtrl* other = Row(6);
    // A new chain may be built from other pieces, so chains are laid until the returned piece is
    // among them. The ASSERT after the loop stops the test if that never happens.
    for (int i = 0; i < 10; ++i) {
        Long<LockBlockBaseCtrl>(BT::eLock2Block, other);
        if (locked->transform()->parent() == other->transform()) break;
    }
    ASSERT_EQ(locked->transform()->parent(), other->transform());
    // The reused piece can land at the open end of the new chain or in its locked part. Its state
    // is therefore noted and compared, not expected to be a fixed one.
    auto state = locked->eNumLockState();
    int hp = locked->BlockHp();
    // The old opener breaks only now, after the reuse. A link kept from the old chain would open
    // or change the piece here.
    opener->HitBomb(1000);
    EXPECT_EQ(locked->eNumLockState(), state);
    EXPECT_EQ(locked->BlockHp(), hp);
    // Only an open piece loses hit points to a ball, so this check is made only when the piece
    // landed open.
    if (state == LockBlockBaseCtrl::LockState::eUnlock) {
        locked->HP_Check(Ball(1));
        EXPECT_EQ(locked->BlockHp(), hp - 1);
    }
}

}  // namespace
