/*
 * Hits pickup blocks with balls and bombs and checks what they give: extra balls, gold, skill
 * charge, queued powers and prizes. The fixture empties the board and opens one row, the tests
 * place blocks in its cells, and the hits are direct calls to the blocks' handlers, with no ball
 * flying. Rewards are then read back from the game manager, the deck skills or the static power
 * list. Several tests hit one block twice to pin that it pays once.
 */
#include "blocks/CoinBlockCtrl.h"
#include "blocks/ExplosionTextCtrl.h"
#include "blocks/GoldBlockCtrl.h"
#include "blocks/PlusBallBlockCtrl.h"
#include "blocks/PowerBlockBaseCtrl.h"
#include "blocks/PowerBlockSkill.h"
#include "blocks/SkillBlockExplosionCtrl.h"
#include "data/DataMgr.h"
#include "play/BallMgr.h"
#include "rewards/PrizeBox_Base.h"
#include "tests/game/GameHarness.h"
#include "tests/game/blocks/BlocksFixture.h"

namespace {

class PickupTest : public BlocksTest {
  protected:
    void SetUp() override {
        BlocksTest::SetUp();
        ClearBoard();
        row = Row(5);
    }
    // Gold for one unit at the current level, so the expected sums follow the gold table instead
    // of fixed amounts.
    float Unit() { return *CoinBlockCtrl::TurnGold(gm().GameLevel); }
    ParentBlockCtrl* row = nullptr;
};

TEST_F(PickupTest, PlusBallAddsOneBallOnceAndSpinsGently) {
    auto* plus = static_cast<PlusBallBlockCtrl*>(Place(BT::ePlusBlock, row, 4));
    int balls = gm().PlusBallCount();
    plus->CheckBall(Ball());
    plus->CheckBall(Ball());
    EXPECT_EQ(gm().PlusBallCount(), balls + 1);
    h->RunFor(0.1f);
    // 100 degrees a second.
    EXPECT_NEAR(plus->transform()->localRotationZ(), 10.f, 3.f);
    // The reset angle matters because the pool hands the same object out again, which would
    // otherwise start already turned.
    h->RunFor(0.3f);
    EXPECT_TRUE(InPool(plus->gameObject()));
    EXPECT_EQ(plus->transform()->localRotationZ(), 0.f);
}

TEST_F(PickupTest, CoinBoxAndGoldCoinPayGold) {
    gm().set_fGetGold(0);
    BlockBaseCtrl* coin = Place(BT::eCoin, row, 1);
    EXPECT_EQ(coin->BlockHp(), 1);
    coin->HP_Check(Ball());
    EXPECT_FLOAT_EQ(gm().fGetGold(), 30 * Unit());
    EXPECT_TRUE(InPool(coin->gameObject()));

    auto* gold = static_cast<GoldBlockCtrl*>(Place(BT::eGoldBlock, row, 2));
    gold->CheckBall(Ball());
    // The ball has already collected this coin, so the bomb adds nothing: 30 units from the box
    // and 1 from the coin make 31.
    gold->HitBomb(5);
    EXPECT_FLOAT_EQ(gm().fGetGold(), 31 * Unit());
    h->RunFor(0.6f);
    EXPECT_TRUE(InPool(gold->gameObject()));
}

TEST_F(PickupTest, SkillBoxesChargeEveryDeckSkill) {
    struct Case {
        BT kind;
        int charge;
    };
    for (Case c : {Case{BT::eSkillLow, 20}, Case{BT::eSkillMid, 40}, Case{BT::eSkillHigh, 100}}) {
        Skill* a = DeckSkill(500);
        Skill* b = DeckSkill(500);
        int points = gm().DeleteBlockPoint;
        BlockBaseCtrl* box = Place(c.kind, row, 3);
        box->HP_Check(Ball());
        // The box's own blockPoint charges the skills on top of the fixed charge: a low box leaves
        // 500 - 20 - blockPoint on both.
        EXPECT_EQ(a->SkillTurn, 500 - c.charge - box->blockPoint);
        EXPECT_EQ(b->SkillTurn, 500 - c.charge - box->blockPoint);
        EXPECT_EQ(gm().DeleteBlockPoint, points);  // no sugar combo from a skill box
        EXPECT_TRUE(InPool(box->gameObject()));
        // Removes this round's two skills at once, so the next box kind does not charge them along
        // with its own pair.
        eng::DestroyImmediate(a->transform()->parent()->gameObject());
        eng::DestroyImmediate(b->transform()->parent()->gameObject());
    }
    // The bursts play, float their text and go.
    EXPECT_FALSE(eng::FindObjectsOfType<SkillBlockExplosionCtrl>().empty());
    h->RunFor(2.f);
    EXPECT_TRUE(eng::FindObjectsOfType<SkillBlockExplosionCtrl>().empty());
    EXPECT_TRUE(eng::FindObjectsOfType<ExplosionTextCtrl>().empty());
}

TEST_F(PickupTest, PowerBoxDoublesOneLaterVolleyEach) {
    PowerBlockBaseCtrl::ClearListPower();
    Place(BT::ePower, row, 0)->HP_Check(Ball());
    Place(BT::ePower, row, 1)->HitBomb(1);
    ASSERT_EQ(PowerBlockBaseCtrl::ListPower.size(), 2u);
    // Only the first of the two queued powers is used here, and it must double the balls once, not
    // once per queued entry.
    auto* skill = PowerBlockBaseCtrl::ListPower[0]->GetComponent<PowerBlockSkill>();
    ASSERT_NE(skill, nullptr);
    skill->DoBlockSkill();
    for (const auto& ball : gm().BallMgr()->ListBall()) {
        auto* b = ball->GetComponent<BallCtrl>();
        EXPECT_EQ(b->BallPower, 2 * b->BallPowerData);
    }
}

TEST_F(PickupTest, PrizeBoxesFillThePrizeLists) {
    gm().listPrizeSilver.clear();
    gm().listPrizeGold.clear();
    gm().listPrizeRainbow.clear();
    Skill* s = DeckSkill(100);
    Place(BT::ePrizeSilver, row, 0)->HP_Check(Ball());
    Place(BT::ePrizeSilver, row, 1)->HitBomb(1);
    BlockBaseCtrl* gold = Place(BT::ePrizeGold, row, 2);
    gold->HP_Check(Ball());
    gold->HitBomb(3);  // already paid
    EXPECT_EQ(gm().listPrizeSilver.size(), 2u);
    ASSERT_EQ(gm().listPrizeGold.size(), 1u);
    EXPECT_TRUE(gm().listPrizeRainbow.empty());
    EXPECT_EQ(gm().listPrizeGold[0]->gameObject()->name(), "PrizeGold");
    EXPECT_EQ(gm().listPrizeGold[0]->transform()->parent()->gameObject()->name(), "Prize_reward");
    // Two silver boxes and one gold box charge the skill by blockPoint each; the second hit on the
    // gold box must not add a fourth share.
    EXPECT_EQ(s->SkillTurn, 100 - 3 * gold->blockPoint);
}

TEST(PowerQueue, ANewGameSceneStartsWithoutTheLastOnesPower) {
    GameHarness h;
    h.LoadScene("Play");
    // The list is static and so outlives a scene; a leftover entry shows whether loading the scene
    // again empties it.
    PowerBlockBaseCtrl::ListPower.push_back(eng::GameObject::Create("PowerBlockSkillObject"));
    h.LoadScene("Play");
    EXPECT_TRUE(PowerBlockBaseCtrl::ListPower.empty());
}

}  // namespace
