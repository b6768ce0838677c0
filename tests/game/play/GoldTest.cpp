#include <gtest/gtest.h>

#include <set>

#include "PlayTestSupport.h"
#include "blocks/BlockMgr.h"
#include "blocks/GoldBlockCtrl.h"
#include "blocks/LongBlockBaseCtrl.h"
#include "blocks/ParentBlockCtrl.h"

namespace {

// A board row holding blocks at the given cells.
ParentBlockCtrl* Row(PlayScene& s, std::initializer_list<int> cells) {
    eng::GameObject* obj = eng::GameObject::Create("Row", s.h.Find("AllBlock"));
    auto* row = obj->AddComponent<ParentBlockCtrl>();
    for (int c : cells) {
        auto* b = eng::GameObject::Create("Block", obj)->AddComponent<BlockBaseCtrl>();
        b->set_BlockType(PoolMgr::BlockType::eBlock);
        b->set_BlockNum(c);
    }
    s.gm()->BlockMgr()->BlockParent.emplace_back(row);
    return row;
}

std::set<int> GoldCells(ParentBlockCtrl* row) {
    std::set<int> out;
    for (auto* g : row->gameObject()->GetComponentsInChildren<GoldBlockCtrl>())
        out.insert(g->BlockNum());
    return out;
}

// Gold goes into the lowest free cells of the newest rows, one every 0.1 s; the new row follows the last.
TEST(Gold, PlacedInTheLowestFreeCellsOfTheNewestRows) {
    PlayScene s("1");
    s.gm()->BlockMgr()->RestartBlockMgr();
    s.gm()->GameLevel = 8;
    ParentBlockCtrl* older = Row(s, {});
    ParentBlockCtrl* newest = Row(s, {0, 2, 3, 5, 6});
    // Keeps the empty older row on the board.
    eng::GameObject::Create("Keep", older->gameObject());
    s.gm()->set_GoldNum(3);
    s.h.ClearLog();
    s.mode()->CreateGold();
    EXPECT_EQ(GoldCells(newest), (std::set<int>{1}));
    s.h.RunFor(0.11f);
    EXPECT_EQ(GoldCells(newest), (std::set<int>{1, 4}));
    EXPECT_TRUE(GoldCells(older).empty());
    s.h.RunFor(0.1f);
    EXPECT_EQ(GoldCells(older), (std::set<int>{0}));
    EXPECT_FALSE(s.h.HasLog("Logic NewDownBlock"));
    s.h.RunFor(0.6f);
    EXPECT_TRUE(s.h.HasLog("Logic NewDownBlock"));
    EXPECT_EQ(s.gm()->GoldNum(), 0);
}

// With no free cell the placement ends at once: what fits is placed, the rest dropped, and the turn goes on.
TEST(Gold, NoFreeCellDropsTheRestAndTheTurnGoesOn) {
    PlayScene s("1");
    s.gm()->BlockMgr()->RestartBlockMgr();
    ParentBlockCtrl* full = Row(s, {0, 1, 2, 3, 4, 5});
    s.gm()->set_GoldNum(4);
    s.h.ClearLog();
    s.mode()->CreateGold();
    s.h.RunFor(0.5f);
    EXPECT_EQ(s.gm()->GoldNum(), 0);
    EXPECT_EQ(GoldCells(full), (std::set<int>{6}));
    EXPECT_TRUE(s.h.HasLog("Logic NewDownBlock"));
    ASSERT_TRUE(s.WaitForAim());
}

TEST(Gold, NoGoldBeforeTurnEight) {
    PlayScene s("1");
    ParentBlockCtrl* row = Row(s, {});
    eng::GameObject::Create("Keep", row->gameObject());
    s.gm()->GameLevel = 6;  // the turn start raises it to 7
    s.gm()->set_GoldNum(2);
    s.mode()->GameStart();
    s.h.RunFor(0.5f);
    EXPECT_TRUE(GoldCells(row).empty());
    EXPECT_EQ(s.gm()->GoldNum(), 0);
}

}  // namespace
