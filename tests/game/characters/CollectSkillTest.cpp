#include <gtest/gtest.h>

#include <algorithm>

#include "BoardSkillSupport.h"
#include "blocks/LockBlockBaseCtrl.h"
#include "characters/GameModeMarshmellow.h"
#include "characters/MarshmallowSkill.h"

using boardtest::BoardScene;
using boardtest::BT;

namespace {

constexpr int kMarshmallow = 17;
constexpr int kMasterKey = 18;

GameModeMarshmellow* MarshMode() {
    eng::GameObject* obj = eng::GameObject::Find(GameModeMarshmellow::kName);
    return obj ? obj->GetComponent<GameModeMarshmellow>() : nullptr;
}

std::vector<LockBlockBaseCtrl*> LockChain(BoardScene& s, BT kind, ParentBlockCtrl* row) {
    BlockMgr::ClearBoolArray(s.board().bCheckBlock);
    s.board().SetLongBlock(kind, row->transform());
    std::vector<LockBlockBaseCtrl*> out;
    for (auto* b : row->gameObject()->GetComponentsInChildren<LockBlockBaseCtrl>())
        out.push_back(b);
    return out;
}

}  // namespace

// Four items fly down one by one; the fourth arrival ends the use and starts the next turn; a plain block
// and a plus block stay.
TEST(Marshmallow, CollectsEveryItemThenStartsTheNextTurn) {
    BoardScene s({kMarshmallow});
    auto* k = static_cast<MarshmallowSkill*>(s.skill());
    s.ClearBoard();
    ParentBlockCtrl* a = s.Row(4);
    ParentBlockCtrl* b = s.Row(6);
    std::vector<BlockBaseCtrl*> items = {s.Place(BT::eCoin, a, 0), s.Place(BT::ePower, a, 3),
                                         s.Place(BT::eSkillLow, b, 1), s.Place(BT::eSkillMid, b, 5)};
    BlockBaseCtrl* plain = s.Place(BT::eBlock, a, 6, 40);
    BlockBaseCtrl* plus = s.Place(BT::ePlusBlock, b, 2);
    const int64_t coins = UserData::Coin();
    s.h.ClearLog();
    s.Use();
    ASSERT_TRUE(s.RunUse());
    EXPECT_EQ(k->nMarshBlockCount, 4);
    // The next turn begins at the fourth arrival, not before.
    const auto& log = s.h.logLines();
    auto at = [&](const std::string& line) { return std::find(log.begin(), log.end(), line) - log.begin(); };
    EXPECT_LT(at("nFinishCount 3 mySkill.nMarshBlockCount = 4"),
              at("nFinishCount 4 mySkill.nMarshBlockCount = 4"));
    EXPECT_LT(at("nFinishCount 4 mySkill.nMarshBlockCount = 4"), at("Logic Game Start"));
    EXPECT_EQ(s.h.CountLog("Logic Game Start"), 1);
    EXPECT_TRUE(s.h.HasLog("GameModeMarshmellow "));
    EXPECT_EQ(s.mode(), s.gm()->GMNormal.get());
    for (auto* item : items)
        EXPECT_FALSE(item->gameObject()->activeInHierarchy());
    EXPECT_TRUE(plain->gameObject()->activeInHierarchy());
    EXPECT_EQ(plain->BlockHp(), 40);
    EXPECT_TRUE(plus->gameObject()->activeInHierarchy());
    // The coin box goes back unpaid.
    EXPECT_EQ(UserData::Coin(), coins);
    s.h.Step();
    EXPECT_FALSE(MarshMode());
    EXPECT_TRUE(s.WaitForAim());
}

// Without items the use ends after 0.1 s in the same turn, its counter spent.
TEST(Marshmallow, WithoutItemsEndsInTheSameTurn) {
    BoardScene s({kMarshmallow});
    Skill* k = s.skill();
    s.ClearBoard();
    s.Place(BT::eBlock, s.Row(5), 2, 10);
    s.h.ClearLog();
    s.Use();
    ASSERT_TRUE(s.RunUse(600));
    EXPECT_FALSE(s.h.HasLog("Logic Game Start"));
    EXPECT_EQ(s.mode(), s.gm()->GMNormal.get());
    EXPECT_TRUE(s.aimOpen());
    EXPECT_FALSE(s.buttonsCovered());
    EXPECT_EQ(k->SkillTurn, k->SkillTurnData);
    s.h.Step();
    EXPECT_FALSE(MarshMode());
}

// A shake that ends while another mode is current leaves the block where it is.
TEST(Marshmallow, FlightOutsideItsModeIsRefused) {
    BoardScene s({kMarshmallow});
    s.ClearBoard();
    BlockBaseCtrl* coin = s.Place(BT::eCoin, s.Row(5), 2);
    const eng::Vector3 at = coin->transform()->position();
    coin->SkillMarshmallow();
    s.h.RunFor(1.f);
    EXPECT_TRUE(s.h.HasLog("error marshmellow"));
    EXPECT_EQ(coin->transform()->position().y, at.y);
}

// The key opens every locked cell of every chain; the use ends 0.7 s after its sound and the turn goes on.
TEST(MasterKey, OpensEveryLockThenEnds) {
    using LS = LockBlockBaseCtrl::LockState;
    for (bool withLocks : {true, false}) {
        BoardScene s({kMasterKey});
        s.ClearBoard();
        std::vector<LockBlockBaseCtrl*> cells;
        ParentBlockCtrl* a = s.Row(3);
        ParentBlockCtrl* b = s.Row(6);
        if (withLocks) {
            for (auto* c : LockChain(s, BT::eLock3Block, a))
                cells.push_back(c);
            for (auto* c : LockChain(s, BT::eLock5Block, b))
                cells.push_back(c);
        }
        int locked = 0;
        for (auto* c : cells)
            if (c->eNumLockState() == LS::eLock) ++locked;
        EXPECT_EQ(locked, withLocks ? 6 : 0);
        s.Use();
        ASSERT_TRUE(s.h.RunUntil(
            [&] {
                for (const auto& snd : s.h.sounds())
                    if (snd == "SkillPlay_MasterKey") return true;
                return false;
            },
            300));
        int frames = 0;
        while (s.skill()->bSkillCurrentUse() && frames < 120) {
            s.h.Step();
            ++frames;
        }
        EXPECT_NEAR(frames / 60.f, 0.7f, 2 / 60.f) << withLocks;
        for (auto* c : cells)
            EXPECT_EQ(c->eNumLockState(), LS::eUnlock);
        EXPECT_TRUE(s.aimOpen());
        EXPECT_FALSE(s.buttonsCovered());
        EXPECT_EQ(s.skill()->SkillTurn, s.skill()->SkillTurnData);
    }
}
