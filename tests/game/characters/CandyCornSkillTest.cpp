#include <gtest/gtest.h>

#include <vector>

#include "BoardSkillSupport.h"
#include "blocks/LockBlockBaseCtrl.h"
#include "characters/CandyCornSkill.h"
#include "characters/CandyCornTouch.h"
#include "characters/GameModeCandyCorn.h"
#include "common/LanguageMgr.h"
#include "engine/ui/UILabel.h"

using boardtest::BoardScene;
using boardtest::BT;

namespace {

constexpr int kCandyCorn = 19;

bool Tappable(BlockBaseCtrl* b) {
    return b->objTouchBlock && b->objTouchBlock->activeInHierarchy() &&
           b->objTouchBlock->GetComponent<CandyCornTouch>();
}

void TapBlock(BoardScene& s, BlockBaseCtrl* b) {
    ASSERT_TRUE(b->objTouchBlock);
    eng::Vector3 p = b->objTouchBlock->transform()->position();
    s.h.Tap(eng::Vector2{p.x, p.y});
}

int NoBlockTexts() {
    const std::string text =
        LanguageMgr::Instance()->GetLanguage("SkillActText_NoSpaceCandycorn").value_or("?");
    int n = 0;
    for (eng::UILabel* label : eng::GameObject::Find("UI Root")->GetComponentsInChildren<eng::UILabel>())
        if (label->text() == text) ++n;
    return n;
}

bool WaitForTargets(BoardScene& s) {
    return s.h.RunUntil([] { return !eng::FindObjectsOfType<CandyCornTouch>().empty(); }, 300);
}

}  // namespace

// Two plain blocks, one of 500 hit points: a tap each destroys them and pays their points; with nothing
// left to tap the message shows and the use ends 0.1 s later in the normal mode, the aim open.
TEST(CandyCorn, TapsDestroyBlocksWhateverTheirHitPoints) {
    BoardScene s({kCandyCorn});
    Skill* k = s.skill();
    s.ClearBoard();
    ParentBlockCtrl* row = s.Row(4);
    BlockBaseCtrl* strong = s.Place(BT::eBlock, row, 1, 500);
    BlockBaseCtrl* weak = s.Place(BT::eBlock, row, 5, 3);
    BlockBaseCtrl* coin = s.Place(BT::eCoin, row, 3);
    s.Use();
    ASSERT_TRUE(WaitForTargets(s));
    EXPECT_TRUE(dynamic_cast<GameModeCandyCorn*>(s.mode()));
    EXPECT_TRUE(Tappable(strong) && Tappable(weak));
    EXPECT_FALSE(coin->objTouchBlock) << "a coin box is never tappable";
    EXPECT_FALSE(s.aimOpen());
    TapBlock(s, strong);
    EXPECT_TRUE(strong->isBreak());
    EXPECT_EQ(NoBlockTexts(), 0);
    TapBlock(s, weak);
    EXPECT_TRUE(weak->isBreak());
    EXPECT_EQ(NoBlockTexts(), 1);
    ASSERT_TRUE(s.RunUse(30));
    s.h.Step(2);
    EXPECT_EQ(s.mode(), s.gm()->GMNormal.get());
    EXPECT_EQ(eng::GameObject::Find(GameModeCandyCorn::kName), nullptr);
    EXPECT_TRUE(s.aimOpen());
    EXPECT_FALSE(s.buttonsCovered());
    EXPECT_EQ(k->SkillTurn, k->SkillTurnData);
    EXPECT_FALSE(coin->isBreak());
}

// A lock of three: only its open piece takes a tap; breaking it makes the next piece tappable in the same
// use; the third tap ends the use and a fourth, before the targets go, does nothing.
TEST(CandyCorn, OpensALockPieceByPieceAndStopsAtThreeTaps) {
    BoardScene s({kCandyCorn});
    s.ClearBoard();
    ParentBlockCtrl* row = s.Row(5);
    BlockMgr::ClearBoolArray(s.board().bCheckBlock);
    s.board().SetLongBlock(BT::eLock3Block, row->transform());
    std::vector<LockBlockBaseCtrl*> lock;
    for (auto* p : row->gameObject()->GetComponentsInChildren<LockBlockBaseCtrl>())
        lock.push_back(p);
    ASSERT_EQ(lock.size(), 3u);
    ParentBlockCtrl* other = s.Row(2);
    BlockBaseCtrl* spare = s.Place(BT::eBlock, other, 0, 9);
    s.Use();
    ASSERT_TRUE(WaitForTargets(s));
    auto open = [&] {
        std::vector<LockBlockBaseCtrl*> out;
        for (auto* p : lock)
            if (!p->isBreak() && p->eNumLockState() == LockBlockBaseCtrl::LockState::eUnlock)
                out.push_back(p);
        return out;
    };
    for (int tap = 0; tap < 3; ++tap) {
        SCOPED_TRACE(tap);
        std::vector<LockBlockBaseCtrl*> now = open();
        ASSERT_EQ(now.size(), 1u);
        for (auto* p : lock)
            if (!p->isBreak()) {
                EXPECT_EQ(Tappable(p), p == now[0]);
            }
        TapBlock(s, now[0]);
        EXPECT_TRUE(now[0]->isBreak());
    }
    EXPECT_EQ(CandyCornTouch::CandyCornTouchCount, 3);
    ASSERT_TRUE(Tappable(spare));
    TapBlock(s, spare);
    EXPECT_FALSE(spare->isBreak()) << "a fourth tap does nothing";
    ASSERT_TRUE(s.RunUse(30));
    s.h.Step(2);
    EXPECT_FALSE(spare->objTouchBlock->activeSelf());
    EXPECT_EQ(s.mode(), s.gm()->GMNormal.get());
}

// A board of pickups alone: the message at once, the charge spent, no candy-corn mode left; the aim stays
// closed until the use has ended, so no volley can start under it.
TEST(CandyCorn, WithNothingToTapTheUseEndsSpent) {
    BoardScene s({kCandyCorn});
    Skill* k = s.skill();
    s.ClearBoard();
    ParentBlockCtrl* row = s.Row(3);
    s.Place(BT::eCoin, row, 2);
    s.Place(BT::ePower, row, 4);
    s.Place(BT::eBlackHole, row, 6);
    s.Use();
    bool aimDuringUse = false, uncoveredDuringUse = false;
    ASSERT_TRUE(s.h.RunUntil(
        [&] {
            if (k->bSkillCurrentUse()) {
                aimDuringUse = aimDuringUse || s.aimOpen();
                uncoveredDuringUse = uncoveredDuringUse || !s.buttonsCovered();
            }
            return !k->bSkillCurrentUse();
        },
        300));
    EXPECT_FALSE(aimDuringUse);
    EXPECT_FALSE(uncoveredDuringUse);
    s.h.Step(2);
    EXPECT_EQ(NoBlockTexts(), 1);
    EXPECT_EQ(k->SkillTurn, k->SkillTurnData);
    EXPECT_EQ(s.mode(), s.gm()->GMNormal.get());
    EXPECT_EQ(eng::GameObject::Find(GameModeCandyCorn::kName), nullptr);
    EXPECT_TRUE(s.aimOpen());
}

// A restart while the candy corn waits takes its targets away and leaves the normal mode.
TEST(CandyCorn, RestartTakesTheTargetsAway) {
    BoardScene s({kCandyCorn});
    s.ClearBoard();
    BlockBaseCtrl* b = s.Place(BT::eBlock, s.Row(4), 3, 9);
    s.Use();
    ASSERT_TRUE(WaitForTargets(s));
    eng::Ref<eng::GameObject> tap = b->objTouchBlock;
    s.mode()->ReStart();
    s.h.Step(2);
    EXPECT_FALSE(tap->activeSelf());
    EXPECT_EQ(tap->GetComponent<CandyCornTouch>(), nullptr);
    EXPECT_FALSE(s.skill()->bSkillCurrentUse());
    EXPECT_EQ(s.mode(), s.gm()->GMNormal.get());
    ASSERT_TRUE(s.WaitForAim());
}
