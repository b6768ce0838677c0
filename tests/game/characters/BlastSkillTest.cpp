#include <gtest/gtest.h>

#include "BoardSkillSupport.h"
#include "blocks/LongBlockBaseCtrl.h"
#include "characters/IcecreamSkill.h"
#include "characters/LollipopExplosionCtrl.h"
#include "characters/LollipopSkill.h"
#include "characters/LollipopSkillAni.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/res/Resources.h"
#include "play/BallCtrl.h"
#include "play/BallMgr.h"

using boardtest::BoardScene;
using boardtest::BT;

namespace {

constexpr int kLollipop = 7;
constexpr int kIcecream = 9;

// A long block of three cells, moved so that it is centred on `cell`.
BlockBaseCtrl* LongBlock(BoardScene& s, ParentBlockCtrl* row, int cell, int hp) {
    BlockMgr::ClearBoolArray(s.board().bCheckBlock);
    eng::GameObject* obj = s.board().SetLongBlock(BT::eLong3Block, row->transform());
    auto* b = obj->GetComponent<BlockBaseCtrl>();
    b->set_BlockHp(hp);
    const eng::Vector3 at = obj->transform()->position();
    obj->transform()->set_position({s.board().VecNewBlockPos[static_cast<size_t>(cell)].x, at.y, at.z});
    return b;
}

void SetBallPower(BoardScene& s, int power) {
    for (auto& b : s.gm()->BallMgr()->ListBall())
        if (b) b->GetComponent<BallCtrl>()->BallPower = power;
}

}  // namespace

// The light stops on the drawn column in the twelfth pass: 4.94 s for column 0, 0.48 s more per column.
TEST(Lollipop, RouletteStopsOnTheDrawnColumn) {
    for (int t : {0, 3, 6}) {
        BoardScene s({kLollipop});
        s.ClearBoard();
        auto* art = eng::Resources::Instantiate(LollipopSkill::kArtPath)->GetComponent<LollipopSkillAni>();
        art->LolliSkill = static_cast<LollipopSkill*>(s.skill());
        art->DoAnimation(t);
        const float due = 4.94f + 0.48f * static_cast<float>(t);
        s.h.RunFor(due - 0.05f);
        EXPECT_FALSE(eng::FindObjectOfType<LollipopExplosionCtrl>()) << t;
        s.h.RunFor(0.1f);
        auto* boom = eng::FindObjectOfType<LollipopExplosionCtrl>();
        ASSERT_TRUE(boom) << t;
        EXPECT_EQ(boom->nBlockPos, t);
        EXPECT_NEAR(boom->transform()->position().x, s.board().VecNewBlockPos[static_cast<size_t>(t)].x,
                    0.01f);
        EXPECT_FLOAT_EQ(boom->transform()->position().y, -422.f);
        EXPECT_FALSE(art->objLight->activeSelf());
        EXPECT_FALSE(art->objBigLight->activeSelf());
    }
}

// The blast reaches every row of the drawn column and a long block that covers it; the neighbours keep
// their points; touch and the skill buttons come back, the turn goes on.
TEST(Lollipop, BlastsTheWholeColumn) {
    BoardScene s({kLollipop});
    auto* k = static_cast<LollipopSkill*>(s.skill());
    k->SkillLevelData = 5000;
    s.ClearBoard();
    ParentBlockCtrl* low = s.Row(3);
    ParentBlockCtrl* high = s.Row(7);
    std::vector<BlockBaseCtrl*> cells[7];
    for (int c = 0; c < 7; ++c) {
        cells[c].push_back(s.Place(BT::eBlock, low, c, 100));
        cells[c].push_back(s.Place(BT::eBlock, high, c, 100));
    }
    ParentBlockCtrl* middle = s.Row(5);
    eng::Random::InitState(7);
    s.Use();
    ASSERT_TRUE(s.h.RunUntil([&] { return k->Art() != nullptr; }, 300));
    const int t = k->Art()->target();
    const int side = t < 6 ? t + 1 : t - 1;
    BlockBaseCtrl* longBlock = LongBlock(s, middle, side, 100);
    EXPECT_EQ(k->nDamage(), 50);
    EXPECT_FALSE(s.aimOpen());
    ASSERT_TRUE(s.RunUse(900));
    for (int c = 0; c < 7; ++c)
        for (BlockBaseCtrl* b : cells[c])
            EXPECT_EQ(b->BlockHp(), c == t ? 50 : 100) << "column " << c << " drawn " << t;
    EXPECT_EQ(longBlock->BlockHp(), 50);
    EXPECT_TRUE(s.aimOpen());
    EXPECT_FALSE(s.buttonsCovered());
    EXPECT_TRUE(s.gm()->ObjFirstDownBall()->activeSelf());
    EXPECT_EQ(s.h.CountLog("boomMinX = "), 1);
    s.h.Step();
    EXPECT_FALSE(eng::FindObjectOfType<LollipopSkillAni>());
}

// An empty column ends the use after the roulette with no damage.
TEST(Lollipop, EmptyBoardEndsAfterTheRoulette) {
    BoardScene s({kLollipop});
    s.ClearBoard();
    s.Use();
    ASSERT_TRUE(s.RunUse(900));
    EXPECT_TRUE(s.aimOpen());
    EXPECT_FALSE(s.buttonsCovered());
}

// Every block outside the left-alone kinds loses the share of the balls' power, at least 1; items,
// pickups and plus blocks keep theirs and stay.
TEST(Icecream, HitsEveryOrdinaryBlock) {
    struct Case {
        float level;
        int power;
        int damage;
    };
    for (const Case& c : {Case{30, 1, 1}, Case{50, 40, 20}, Case{100, 250, 250}}) {
        BoardScene s({kIcecream});
        s.skill()->SkillLevelData = c.level;
        SetBallPower(s, c.power);
        s.ClearBoard();
        ParentBlockCtrl* a = s.Row(4);
        ParentBlockCtrl* b = s.Row(6);
        std::vector<BlockBaseCtrl*> plain = {s.Place(BT::eBlock, a, 0, 300), s.Place(BT::eBlock, b, 6, 300)};
        std::vector<BlockBaseCtrl*> left = {s.Place(BT::eCoin, a, 1),      s.Place(BT::ePower, a, 2),
                                            s.Place(BT::eSkillLow, a, 3),  s.Place(BT::ePrizeSilver, b, 1),
                                            s.Place(BT::eSkillHigh, b, 2), s.Place(BT::ePlusBlock, b, 3)};
        std::vector<int> leftHp;
        for (auto* l : left)
            leftHp.push_back(l->BlockHp());
        s.Use();
        ASSERT_TRUE(s.RunUse());
        for (auto* p : plain)
            EXPECT_EQ(p->BlockHp(), 300 - c.damage) << c.level;
        for (size_t i = 0; i < left.size(); ++i) {
            EXPECT_EQ(left[i]->BlockHp(), leftHp[i]) << i;
            EXPECT_TRUE(left[i]->gameObject()->activeInHierarchy()) << i;
        }
        EXPECT_TRUE(s.h.HasLog("ice cream nDamage = " + std::to_string(c.damage)));
        EXPECT_TRUE(s.aimOpen());
        EXPECT_FALSE(s.buttonsCovered());
    }
}

// A block the blast brings to 0 breaks and goes back to its pool.
TEST(Icecream, BreaksBlocksAtZero) {
    BoardScene s({kIcecream});
    s.ClearBoard();
    ParentBlockCtrl* row = s.Row(5);
    BlockBaseCtrl* weak = s.Place(BT::eBlock, row, 2, 1);
    s.Use();
    ASSERT_TRUE(s.RunUse());
    EXPECT_TRUE(weak->isBreak());
    s.h.RunFor(1.f);
    EXPECT_FALSE(weak->gameObject()->activeInHierarchy());
}
