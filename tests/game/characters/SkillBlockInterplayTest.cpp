#include <gtest/gtest.h>

#include "BoardSkillSupport.h"
#include "blocks/SlotBlockCtrl.h"
#include "blocks/SlotBlockMgr.h"
#include "characters/LollipopSkill.h"
#include "characters/LollipopSkillAni.h"
#include "play/BallCtrl.h"
#include "play/BallMgr.h"

using boardtest::BoardScene;
using boardtest::BT;

namespace {

constexpr int kLollipop = 7;
constexpr int kIcecream = 9;
constexpr int kMarshmallow = 17;

SlotBlockMgr* Slot(BoardScene& s, ParentBlockCtrl* row) {
    BlockMgr::ClearBoolArray(s.board().bCheckBlock);
    eng::GameObject* obj = s.board().SetLongBlock(BT::eSlot3Block, row->transform());
    return obj ? obj->GetComponent<SlotBlockMgr>() : nullptr;
}

}  // namespace

// The ice cream advances every reel of a slot machine by its damage (no jackpot here) and leaves black holes
// and freezes.
TEST(SkillBlocks, IcecreamTurnsTheReelsAndLeavesHolesAndFreezes) {
    BoardScene s({kIcecream});
    s.skill()->SkillLevelData = 50;
    for (auto& b : s.gm()->BallMgr()->ListBall())
        b->GetComponent<BallCtrl>()->BallPower = 10;
    s.ClearBoard();
    SlotBlockMgr* slot = Slot(s, s.Row(4));
    ASSERT_NE(slot, nullptr);
    for (int i = 0; i < 3; ++i) {
        slot->SlotCtrl[static_cast<size_t>(i)]->nNumber = i + 1;
        slot->SlotCtrl[static_cast<size_t>(i)]->SetText();
    }
    ParentBlockCtrl* other = s.Row(6);
    BlockBaseCtrl* hole = s.Place(BT::eBlackHole, other, 0);
    BlockBaseCtrl* freeze = s.Place(BT::eFreeze, other, 6);
    const int freezeHp = freeze->BlockHp();
    s.Use();
    ASSERT_TRUE(s.RunUse());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(slot->SlotCtrl[static_cast<size_t>(i)]->nNumber, i + 6) << i;
    EXPECT_TRUE(slot->gameObject()->activeInHierarchy());
    EXPECT_TRUE(hole->gameObject()->activeInHierarchy());
    EXPECT_TRUE(freeze->gameObject()->activeInHierarchy());
    EXPECT_EQ(freeze->BlockHp(), freezeHp);
}

// The marshmallow also collects freezes and black holes; the next turn starts once both have arrived.
TEST(SkillBlocks, MarshmallowCollectsHolesAndFreezes) {
    BoardScene s({kMarshmallow});
    s.ClearBoard();
    ParentBlockCtrl* row = s.Row(5);
    BlockBaseCtrl* hole = s.Place(BT::eBlackHole, row, 1);
    BlockBaseCtrl* freeze = s.Place(BT::eFreeze, row, 4);
    s.Place(BT::eBlock, row, 6, 30);
    s.h.ClearLog();
    s.Use();
    ASSERT_TRUE(s.RunUse());
    EXPECT_TRUE(s.h.HasLog("nFinishCount 2 mySkill.nMarshBlockCount = 2"));
    EXPECT_EQ(s.h.CountLog("Logic Game Start"), 1);
    EXPECT_FALSE(hole->gameObject()->activeInHierarchy());
    EXPECT_FALSE(freeze->gameObject()->activeInHierarchy());
}

// A black hole in the drawn column takes the lollipop's blast through its own hook and leaves the board.
TEST(SkillBlocks, LollipopPoolsABlackHole) {
    BoardScene s({kLollipop});
    auto* k = static_cast<LollipopSkill*>(s.skill());
    s.ClearBoard();
    ParentBlockCtrl* row = s.Row(5);
    s.Use();
    ASSERT_TRUE(s.h.RunUntil([&] { return k->Art() != nullptr; }, 300));
    BlockBaseCtrl* hole = s.Place(BT::eBlackHole, row, k->Art()->target());
    ASSERT_TRUE(s.RunUse(900));
    s.h.RunFor(0.5f);
    EXPECT_FALSE(hole->gameObject()->activeInHierarchy());
    EXPECT_TRUE(s.aimOpen());
}
