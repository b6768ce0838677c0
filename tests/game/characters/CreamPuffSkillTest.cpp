#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "ShotSkillSupport.h"
#include "blocks/BlackHoleBaseCtrl.h"
#include "blocks/LockBlockBaseCtrl.h"
#include "blocks/SlotBlockCtrl.h"
#include "blocks/SlotBlockMgr.h"
#include "characters/CreamPuffBallCtrl.h"
#include "characters/CreamPuffSkill.h"
#include "characters/GameModeCreamPuff.h"
#include "common/AniMgr.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "play/UIMgr.h"

using shottest::BT;
using shottest::kCreamPuff;
using shottest::ShotScene;

namespace {

constexpr int kHp = 100;

eng::GameObject* Figure(ShotScene& s) {
    return s.gm()->AniMgr()->ActSkillAni->gameObject();
}
bool BottomWallOn() {
    return eng::GameObject::Find("BottomWall")->GetComponent<eng::BoxCollider2D>()->enabled();
}

// Three rows of plain blocks, lowest first; `skip` cells stay empty.
std::map<std::pair<int, int>, BlockBaseCtrl*> Fill(ShotScene& s, std::initializer_list<int> lines,
                                                   std::vector<std::pair<int, int>> skip = {}) {
    std::map<std::pair<int, int>, BlockBaseCtrl*> out;
    int r = 0;
    for (int line : lines) {
        ParentBlockCtrl* row = s.Row(line);
        for (int c = 0; c < 7; ++c)
            if (std::find(skip.begin(), skip.end(), std::pair{r, c}) == skip.end())
                out[{r, c}] = s.Place(BT::eBlock, row, c, kHp);
        s.Settle(row, line);
        ++r;
    }
    return out;
}

// After a use that ended within the turn `turn`: play is back in the normal mode with the aim open, the
// bottom wall and the launch ball back, the bomb hidden; a frame later nothing of the mode is left.
void ExpectTheTurnBack(ShotScene& s, int turn) {
    EXPECT_EQ(s.gm()->GameLevel, turn);
    EXPECT_EQ(s.mode(), s.gm()->GMNormal.get());
    EXPECT_TRUE(s.aimOpen());
    EXPECT_TRUE(BottomWallOn());
    EXPECT_TRUE(s.launch()->activeSelf());
    EXPECT_FALSE(Figure(s)->activeSelf());
    s.h.Step();
    EXPECT_FALSE(s.ModeObjectLeft(GameModeCreamPuff::kName));
    EXPECT_FALSE(Figure(s)->GetComponent<CreamPuffBallCtrl>());
    EXPECT_FALSE(Figure(s)->GetComponent<eng::Rigidbody2D>());
}

}  // namespace

// The bomb fired straight up blasts the block it strikes and its neighbours, one row up and down, the
// area kept on the board at its edges.
TEST(CreamPuff, TheBlastCoversThreeByThreeCells) {
    struct Case {
        int column, lo, hi;
    };
    for (const Case& c : {Case{0, 0, 1}, Case{3, 2, 4}, Case{6, 5, 6}}) {
        ShotScene s({kCreamPuff});
        s.ClearBoard();
        auto blocks = Fill(s, {3, 4, 5});
        s.MoveBalls(s.CellX(c.column));
        s.skill()->SkillLevelData = 1000;
        ASSERT_TRUE(s.UseToAim()) << c.column;
        EXPECT_EQ(static_cast<CreamPuffSkill*>(s.skill())->nDamage, 10);
        const int turn = s.gm()->GameLevel;
        s.Fire(90);
        ASSERT_TRUE(s.RunUse(600)) << c.column;
        for (auto& [at, b] : blocks) {
            const bool hit = at.first <= 1 && at.second >= c.lo && at.second <= c.hi;
            EXPECT_EQ(b->BlockHp(), hit ? kHp - 10 : kHp)
                << "hit in column " << c.column << ": row " << at.first << " column " << at.second;
        }
        EXPECT_FALSE(s.buttonsCovered());
        SCOPED_TRACE(c.column);
        ExpectTheTurnBack(s, turn);
    }
}

// A bomb striking a metal block's shield blasts around the shielded block, not around the shield.
TEST(CreamPuff, AShieldHitBlastsAroundItsBlock) {
    ShotScene s({kCreamPuff});
    s.ClearBoard();
    // The bomb comes down column 3 from above: that column's top cell stays free.
    auto blocks = Fill(s, {3, 4, 5}, {{1, 3}, {2, 3}});
    ParentBlockCtrl* row = s.Row(4);
    BlockBaseCtrl* metal = s.Place(BT::eShield, row, 3, kHp);
    ASSERT_TRUE(metal);
    s.Settle(row, 4);
    s.skill()->SkillLevelData = 1000;
    ASSERT_TRUE(s.UseToAim());
    s.Fire(90);
    s.h.Step();
    eng::GameObject* bomb = Figure(s);
    auto* rb = bomb->GetComponent<eng::Rigidbody2D>();
    ASSERT_TRUE(rb);
    bomb->transform()->set_position({s.CellX(3), metal->transform()->position().y + 100, 0});
    s.h.Step();
    // A teleported body starts at rest; the push comes a step later.
    rb->set_velocity({0, -1000});
    ASSERT_TRUE(s.RunUse(600));
    for (auto& [at, b] : blocks) {
        const bool hit = at.second >= 2 && at.second <= 4;
        EXPECT_EQ(b->BlockHp(), hit ? kHp - 10 : kHp) << "row " << at.first << " column " << at.second;
    }
}

// A bomb that meets no block lands, does no harm, and gives the turn back; so does a recall before the fire.
TEST(CreamPuff, AShotWithoutABlastEndsWithinTheTurn) {
    for (bool recall : {false, true}) {
        ShotScene s({kCreamPuff});
        s.ClearBoard();
        ASSERT_TRUE(s.UseToAim());
        const int turn = s.gm()->GameLevel;
        if (recall) {
            s.ui()->ReturnBallButton();
        } else {
            s.Fire(60);
            ASSERT_TRUE(s.RunUse(900));
        }
        EXPECT_FALSE(s.skill()->bSkillCurrentUse()) << recall;
        SCOPED_TRACE(recall);
        ExpectTheTurnBack(s, turn);
    }
}

// A first contact with something that is no block ends the use as an empty blast would.
TEST(CreamPuff, AContactWithNoBlockEndsTheUse) {
    ShotScene s({kCreamPuff});
    s.ClearBoard();
    eng::GameObject* post = eng::GameObject::Create("Post");
    post->transform()->set_position({s.launch()->transform()->position().x, 0, 0});
    post->AddComponent<eng::BoxCollider2D>()->set_size({200, 40});
    ASSERT_TRUE(s.UseToAim());
    s.Fire(90);
    ASSERT_TRUE(s.RunUse(600));
    EXPECT_EQ(s.mode(), s.gm()->GMNormal.get());
    EXPECT_TRUE(s.aimOpen());
    EXPECT_TRUE(s.launch()->activeSelf());
}

// The blast hits an arrow once (not also through its body), turns the reels it reaches, and a lock piece
// it breaks opens the next piece of its chain.
TEST(CreamPuff, EachBlockTakesTheBlastOnce) {
    ShotScene s({kCreamPuff});
    s.ClearBoard();
    s.skill()->SkillLevelData = 300;
    ASSERT_TRUE(s.UseToAim());
    ParentBlockCtrl* low = s.Row(4);
    ParentBlockCtrl* mid = s.Row(5);
    ParentBlockCtrl* high = s.Row(6);
    BlockBaseCtrl* arrow = s.Place(BT::eArrow_90, mid, 3, kHp);
    BlockMgr::ClearBoolArray(s.board().bCheckBlock);
    auto* slot = s.board().SetLongBlock(BT::eSlot3Block, low->transform())->GetComponent<SlotBlockMgr>();
    BlockMgr::ClearBoolArray(s.board().bCheckBlock);
    auto* lock = dynamic_cast<LockBlockBaseCtrl*>(
        s.board().SetLongBlock(BT::eLock2Block, high->transform())->GetComponent<BlockBaseCtrl>());
    ASSERT_TRUE(slot && lock);
    s.Settle(low, 4);
    s.Settle(mid, 5);
    s.Settle(high, 6);
    std::vector<LockBlockBaseCtrl*> pieces;
    for (auto* p : high->gameObject()->GetComponentsInChildren<LockBlockBaseCtrl>())
        pieces.push_back(p);
    ASSERT_EQ(pieces.size(), 2u);
    LockBlockBaseCtrl* open =
        pieces[0]->eNumLockState() == LockBlockBaseCtrl::LockState::eUnlock ? pieces[0] : pieces[1];
    LockBlockBaseCtrl* shut = open == pieces[0] ? pieces[1] : pieces[0];
    open->set_BlockHp(2);
    shut->set_BlockHp(kHp);
    std::vector<int> before;
    for (auto& reel : slot->SlotCtrl) {
        reel->nNumber = static_cast<int>(before.size()) + 1;
        before.push_back(reel->nNumber);
    }

    auto* bomb = Figure(s)->AddComponent<CreamPuffBallCtrl>();
    bomb->GMCream = static_cast<GameModeCreamPuff*>(s.mode());
    for (int i = 0; i < 7; ++i)
        bomb->vecBlockPos[static_cast<size_t>(i)] = s.board().VecNewBlockPos[static_cast<size_t>(i)];
    bomb->BlockWidth = s.board().BlockWidth;
    bomb->BlockHeight = s.board().BlockHeight;
    // The whole board's width, the three rows.
    bomb->boomMinX = -400;
    bomb->boomMaxX = 400;
    bomb->boomMin_Y = s.LineY(4) - 10;
    bomb->boomMax_Y = s.LineY(6) + 10;
    bomb->FindBoomBlock();
    bomb->ExplosionEnd();
    EXPECT_EQ(arrow->BlockHp(), kHp - 3);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(slot->SlotCtrl[i]->nNumber, before[i] + 3) << i;
    }
    EXPECT_TRUE(open->isBreak());
    EXPECT_EQ(shut->eNumLockState(), LockBlockBaseCtrl::LockState::eUnlock);
    EXPECT_FALSE(shut->isBreak());
    EXPECT_EQ(s.mode(), s.gm()->GMNormal.get());
}

// The bomb passes through a black hole, which never swallows it, and blasts the block beyond.
TEST(CreamPuff, ABlackHoleLetsTheBombThrough) {
    ShotScene s({kCreamPuff});
    s.ClearBoard();
    ParentBlockCtrl* low = s.Row(2);
    s.Place(BT::eBlackHole, low, 3);
    s.Settle(low, 2);
    ParentBlockCtrl* high = s.Row(4);
    BlockBaseCtrl* block = s.Place(BT::eBlock, high, 3, kHp);
    s.Settle(high, 4);
    s.MoveBalls(s.CellX(3));
    s.skill()->SkillLevelData = 1000;
    ASSERT_TRUE(s.UseToAim());
    s.Fire(90);
    ASSERT_TRUE(s.RunUse(600));
    EXPECT_EQ(block->BlockHp(), kHp - 10);
    EXPECT_EQ(BlackHoleBaseCtrl::nDisableBallCount, 0);
    EXPECT_TRUE(s.aimOpen());
}

// Once the bomb has struck, a recall waits for the blast, which still lands and ends the use.
TEST(CreamPuff, ARecallDuringTheBlastLeavesItToEnd) {
    ShotScene s({kCreamPuff});
    s.ClearBoard();
    ParentBlockCtrl* row = s.Row(3);
    BlockBaseCtrl* block = s.Place(BT::eBlock, row, 3, kHp);
    s.Settle(row, 3);
    s.MoveBalls(s.CellX(3));
    s.skill()->SkillLevelData = 1000;
    ASSERT_TRUE(s.UseToAim());
    s.Fire(90);
    ASSERT_TRUE(s.h.RunUntil(
        [&] {
            auto* bomb = Figure(s)->GetComponent<CreamPuffBallCtrl>();
            return bomb && bomb->First;
        },
        300));
    s.ui()->ReturnBallButton();
    EXPECT_TRUE(s.skill()->bSkillCurrentUse());
    ASSERT_TRUE(s.RunUse(300));
    EXPECT_EQ(block->BlockHp(), kHp - 10);
    EXPECT_EQ(s.mode(), s.gm()->GMNormal.get());
    EXPECT_TRUE(s.aimOpen());
}

// A long block reaching into the rectangle is listed wherever its centre is; cells two columns or two rows
// off are not; the slot machine's frame never is.
TEST(CreamPuff, TheAreaListsWhatReachesIntoIt) {
    ShotScene s({kCreamPuff});
    s.ClearBoard();
    ASSERT_TRUE(s.UseToAim());
    ParentBlockCtrl* mid = s.Row(4);
    BlockBaseCtrl* centre = s.Place(BT::eBlock, mid, 3, kHp);
    BlockBaseCtrl* far = s.Place(BT::eBlock, mid, 1, kHp);
    s.Settle(mid, 4);
    ParentBlockCtrl* up = s.Row(5);
    BlockMgr::ClearBoolArray(s.board().bCheckBlock);
    eng::GameObject* longObj = s.board().SetLongBlock(BT::eLong3Block, up->transform());
    const eng::Vector3 at = longObj->transform()->position();
    longObj->transform()->set_position({s.CellX(5), at.y, at.z});
    s.Settle(up, 5);
    ParentBlockCtrl* top = s.Row(6);
    BlockBaseCtrl* twoUp = s.Place(BT::eBlock, top, 3, kHp);
    s.Settle(top, 6);
    ParentBlockCtrl* low = s.Row(3);
    BlockMgr::ClearBoolArray(s.board().bCheckBlock);
    s.board().SetLongBlock(BT::eSlot3Block, low->transform());
    s.Settle(low, 3);

    auto* bomb = Figure(s)->AddComponent<CreamPuffBallCtrl>();
    bomb->GMCream = static_cast<GameModeCreamPuff*>(s.mode());
    for (int i = 0; i < 7; ++i)
        bomb->vecBlockPos[static_cast<size_t>(i)] = s.board().VecNewBlockPos[static_cast<size_t>(i)];
    bomb->BlockWidth = s.board().BlockWidth;
    bomb->BlockHeight = s.board().BlockHeight;
    bomb->CalcExplosionArea(3, centre->transform()->position().y);
    bomb->FindBoomBlock();
    auto listed = [&](const BlockBaseCtrl* b) {
        for (auto& r : bomb->ListHitBlock)
            if (r.get() == b) return true;
        return false;
    };
    EXPECT_TRUE(listed(centre));
    EXPECT_TRUE(listed(longObj->GetComponent<BlockBaseCtrl>()));
    EXPECT_FALSE(listed(far));
    EXPECT_FALSE(listed(twoUp));
    for (auto& r : bomb->ListHitBlock)
        EXPECT_NE(r->BlockType(), BT::eSlot3Block);
    eng::Destroy(bomb);
}
