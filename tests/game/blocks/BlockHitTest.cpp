/*
 * Checks what hits do to a block on the real board: its hit points and shown number, the pay-out
 * when it breaks, and its way into the pool and out again. Tests start from a cleared board with
 * one row and strike blocks through HP_Check with a ball or HitBomb with a plain amount; one lets
 * physics move a real ball. Results are read from the block, the game manager's counters and the
 * pool.
 */
#include "blocks/ParentBlockCtrl.h"
#include "data/DataMgr.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/res/Resources.h"
#include "play/UIMgr.h"
#include "tests/game/blocks/BlocksFixture.h"

namespace {

class BlockHitTest : public BlocksTest {
  protected:
    void SetUp() override {
        BlocksTest::SetUp();
        // The base set-up must have loaded the scene by now, and the row is taken only after
        // clearing, which would otherwise sweep it away.
        ClearBoard();
        row = Row(5);
    }
    ParentBlockCtrl* row = nullptr;
};

TEST_F(BlockHitTest, BallHitLowersHitPointsByItsPowerAndShowsTheNumber) {
    BlockBaseCtrl* block = Place(BT::eBlock, row, 3);
    EXPECT_NEAR(block->transform()->position().x, 0.5f, 0.01f);
    block->set_BlockHp(7);
    EXPECT_EQ(Text(*block), "7");  // the property shows what it sets
    int hits = gm().UIMgr()->HitNum();
    block->HP_Check(Ball(3));
    EXPECT_EQ(block->BlockHp(), 4);
    EXPECT_EQ(Text(*block), "4");
    EXPECT_EQ(gm().UIMgr()->HitNum(), hits + 1);
    // Anything that is not a ball changes nothing.
    eng::GameObject* puff = Ball(3);
    // The object keeps its BallCtrl and its power; only the tag changes, so the tag alone must
    // decide.
    puff->set_tag("CreamPuff");
    block->HP_Check(puff);
    EXPECT_EQ(block->BlockHp(), 4);
}

TEST_F(BlockHitTest, ARealBallBouncesOffABlockAndHitsIt) {
    BlockBaseCtrl* block = Place(BT::eBlock, row, 3);
    block->set_BlockHp(5);
    eng::Vector3 at = block->transform()->position();
    eng::GameObject* ball = eng::Resources::Instantiate("Ball");
    // Starts 150 units below the block; at speed 1000 it has time in 0.3 seconds to arrive and
    // turn back, but should hit only once.
    ball->transform()->set_position({at.x, at.y - 150, 0});
    auto* body = ball->GetComponent<eng::Rigidbody2D>();
    body->set_bodyType(eng::RigidbodyType2D::Dynamic);
    body->set_velocity({0, 1000});
    h->RunFor(0.3f);
    EXPECT_EQ(block->BlockHp(), 4);
    EXPECT_LT(body->velocity().y, 0);
}

TEST_F(BlockHitTest, BreakPaysPointsChargesSkillsAndBuildsTheSugarCombo) {
    Skill* skill = DeckSkill(50);
    const auto& steps = DataMgr::Instance()->DataPointBlockText->rootData.PointTextClass.ListPointTextData;
    ASSERT_FALSE(steps.empty());
    const PointTextDataClass& first = steps.front();
    // One short of the first step, so this single break reaches it and earns its gold.
    gm().DeleteBlockPoint = first.blocknum - 1;
    std::fill(gm().bSugarCombo.begin(), gm().bSugarCombo.end(), false);
    gm().set_GoldNum(0);

    BlockBaseCtrl* block = Place(BT::eBlock, row, 2);
    block->set_BlockHp(2);
    // Power 3 against 2 hit points: overshooting zero must break the block just the same.
    block->HP_Check(Ball(3));
    EXPECT_TRUE(InPool(block->gameObject()));
    EXPECT_EQ(gm().DeleteBlockPoint, first.blocknum);
    EXPECT_EQ(skill->SkillTurn, 50 - block->blockPoint);
    ASSERT_FALSE(gm().bSugarCombo.empty());
    EXPECT_TRUE(gm().bSugarCombo[0]);
    EXPECT_EQ(gm().GoldNum(), first.blockgold);
}

TEST_F(BlockHitTest, ABrokenBlockIgnoresFurtherSkillHits) {
    BlockBaseCtrl* block = Place(BT::eBlock, row, 2);
    int points = gm().DeleteBlockPoint;
    block->HitBomb(1000);
    block->HitBomb(1000);
    block->HP_Check(Ball(1));
    // Three strikes, yet the points are paid once.
    EXPECT_EQ(gm().DeleteBlockPoint, points + block->blockPoint);
    EXPECT_TRUE(InPool(block->gameObject()));
    // Placed again, it takes hits as new.
    block->initPop(row->transform(), BT::eBlock, 2);
    block->HitBomb(1);
    EXPECT_EQ(block->BlockHp(), gm().GameLevel - 1);
}

TEST_F(BlockHitTest, SkillDamageShowsNoHitAndBreaksAtZero) {
    BlockBaseCtrl* block = Place(BT::eBlock, row, 1);
    block->set_BlockHp(4);
    int hits = gm().UIMgr()->HitNum();
    block->HitBomb(0);
    EXPECT_EQ(block->BlockHp(), 4);
    block->HitBomb(10);
    // Neither the harmless hit nor the breaking one may move the hit counter, unlike a ball's hit.
    EXPECT_EQ(gm().UIMgr()->HitNum(), hits);
    EXPECT_TRUE(InPool(block->gameObject()));
}

TEST_F(BlockHitTest, PoolsHandOutAndTakeBackByKindWithNoObjectTwice) {
    BlockBaseCtrl* plain = Place(BT::eBlock, row, 0);
    BlockBaseCtrl* power = Place(BT::ePower, row, 1);
    board().PushObjectOne(plain->gameObject());
    // Pushed twice on purpose: the second push must not add another entry, which InPool would
    // report.
    board().PushObjectOne(plain->gameObject());
    EXPECT_TRUE(InPool(plain->gameObject()));
    EXPECT_FALSE(plain->gameObject()->activeSelf());
    EXPECT_EQ(plain->transform()->parent()->gameObject()->name(), "PoolBlock");
    EXPECT_EQ(plain->transform()->localPosition(), (eng::Vector3{0, 0, 0}));
    // Taking a kind out never gives another kind's object, and takes the first of its kind in the list.
    EXPECT_NE(pool().PopObject(BT::ePower), plain->gameObject());
    // Counts the plain blocks listed ahead of this one; that many pops must return others, and the
    // next one must return it.
    int before = 0;
    for (auto& obj : pool().listObjBlock) {
        if (obj.get() == plain->gameObject()) break;
        before += obj->GetComponent<BlockBaseCtrl>()->BlockType() == BT::eBlock;
    }
    for (int i = 0; i < before; ++i)
        EXPECT_NE(pool().PopObject(BT::eBlock), plain->gameObject());
    EXPECT_EQ(pool().PopObject(BT::eBlock), plain->gameObject());
    EXPECT_FALSE(InPool(power->gameObject()));
}

}  // namespace
