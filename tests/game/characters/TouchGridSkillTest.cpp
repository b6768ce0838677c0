#include <gtest/gtest.h>

#include <vector>

#include "BoardSkillSupport.h"
#include "blocks/BiscuitBlockCtrl.h"
#include "blocks/BiscuitTouchBlockCtrl.h"
#include "blocks/CandyBlockCtrl.h"
#include "blocks/CandyTouchBlockCtrl.h"
#include "blocks/TouchBlockCtrl.h"
#include "characters/BiscuitSkill.h"
#include "characters/CandySkill.h"
#include "characters/GameModeCandy.h"
#include "common/LanguageMgr.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "play/BallCtrl.h"
#include "play/BallMgr.h"

using boardtest::BoardScene;
using boardtest::BT;

namespace {

constexpr int kBiscuit = 5;
constexpr int kCandy = 10;

// The grid's target over board line `line`, column `col`, while it is shown.
eng::GameObject* Target(TouchBlockSkill* skill, int line, int col) {
    for (auto& row : skill->TempParent) {
        if (!row || row->GetComponent<ParentBlockCtrl>()->ParentNum != line) continue;
        for (TouchBlockCtrl* t : row->GetComponentsInChildren<TouchBlockCtrl>())
            if (t->nBlockNum == col) return t->gameObject();
    }
    return nullptr;
}

void TapTarget(BoardScene& s, TouchBlockSkill* skill, int line, int col) {
    eng::GameObject* t = Target(skill, line, col);
    ASSERT_NE(t, nullptr) << "line " << line << " column " << col;
    eng::Vector3 p = t->transform()->position();
    s.h.Tap(eng::Vector2{p.x, p.y});
}

bool GridUp(TouchBlockSkill* skill) {
    return skill->TempParent.size() == 7;
}

int ActTexts(const std::string& key) {
    const std::string text = LanguageMgr::Instance()->GetLanguage(key).value_or("?");
    int n = 0;
    eng::GameObject* root = eng::GameObject::Find("UI Root");
    for (eng::UILabel* label : root->GetComponentsInChildren<eng::UILabel>())
        if (label->text() == text && label->transform()->parent() &&
            label->transform()->parent()->gameObject()->name().starts_with("SkillActText"))
            ++n;
    return n;
}

// Every cell of lines 1 to 7 taken but `freeCells` of line 7.
void FillBoard(BoardScene& s, int freeCells) {
    s.ClearBoard();
    for (int line = 1; line <= 7; ++line) {
        ParentBlockCtrl* row = s.Row(line);
        for (int c = 0; c < 7; ++c)
            if (line != 7 || c >= freeCells) s.Place(BT::eBlock, row, c, 5);
    }
}

std::vector<BiscuitBlockCtrl*> Biscuits(ParentBlockCtrl* row) {
    std::vector<BiscuitBlockCtrl*> out;
    for (auto* b : row->gameObject()->GetComponentsInChildren<BiscuitBlockCtrl>())
        out.push_back(b);
    return out;
}

void SetBalls(BoardScene& s, int count) {
    BallMgr* balls = s.gm()->BallMgr();
    eng::Vector3 at = s.gm()->ObjFirstDownBall()->transform()->position();
    while (static_cast<int>(balls->ListBall().size()) < count)
        balls->MakeBall(at);
}

bool ReturnButtonEnabled(BoardScene& s) {
    return s.ui()->objReturnButton->GetComponent<eng::UIButton>()->isEnabled();
}

}  // namespace

// Three taps on an emptied board with one row at line 6: the lines without a row get one each, listed
// once among the rows in line order; the second biscuit of line 3 joins that line's row; each biscuit has
// 50 % of the 40 ball power; the third release ends the use without a message.
TEST(Biscuit, PlacesThreeBiscuitsIntoRowsInLineOrder) {
    BoardScene s({kBiscuit});
    auto* k = static_cast<BiscuitSkill*>(s.skill());
    k->SkillLevelData = 50;
    s.ClearBoard();
    ParentBlockCtrl* six = s.Row(6);
    s.Place(BT::eBlock, six, 3, 9);
    s.gm()->BallMgr()->ListBall().front()->GetComponent<BallCtrl>()->BallPower = 40;
    s.Use();
    ASSERT_TRUE(s.h.RunUntil([&] { return GridUp(k); }, 300));
    EXPECT_EQ(k->nSpaceCount, 48);
    EXPECT_EQ(Target(k, 6, 3), nullptr) << "a taken cell is hidden";
    EXPECT_FALSE(s.aimOpen());
    TapTarget(s, k, 3, 2);
    TapTarget(s, k, 1, 0);
    EXPECT_EQ(Target(k, 1, 0), nullptr) << "a used cell can't be chosen again";
    TapTarget(s, k, 3, 5);
    ASSERT_TRUE(s.RunUse(120));
    s.h.Step(2);

    auto& rows = s.board().BlockParent;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->ParentNum, 1);
    EXPECT_EQ(rows[1]->ParentNum, 3);
    EXPECT_EQ(rows[2].get(), six);
    std::vector<BiscuitBlockCtrl*> three = Biscuits(rows[1].get());
    ASSERT_EQ(three.size(), 2u);
    ASSERT_EQ(Biscuits(rows[0].get()).size(), 1u);
    for (auto* b : {three[0], three[1], Biscuits(rows[0].get())[0]}) {
        EXPECT_EQ(b->BlockHp(), 20);
        EXPECT_EQ(b->BlockType(), BT::eBiscuit);
    }
    EXPECT_EQ(three[0]->BlockNum() + three[1]->BlockNum(), 7);
    EXPECT_NEAR(three[0]->transform()->position().y, 419.5f - 500.f, 0.01f);
    EXPECT_EQ(ActTexts("SkillActText_NoSpace"), 0);
    EXPECT_TRUE(k->TempParent.empty());
    EXPECT_TRUE(s.aimOpen());
    EXPECT_FALSE(s.buttonsCovered());
    EXPECT_EQ(k->SkillTurn, k->SkillTurnData);
    EXPECT_EQ(BiscuitTouchBlockCtrl::nBiscuitBlockCount, 0);
}

// Hit points: a share of 0 stays 0 and the first hit breaks the biscuit; a biscuit back from the pool
// takes hits again; a biscuit never ends the game.
TEST(Biscuit, ZeroHitPointsBreakAtOnceAndAReusedBiscuitTakesHits) {
    BoardScene s({kBiscuit});
    auto* k = static_cast<BiscuitSkill*>(s.skill());
    for (int use = 0; use < 2; ++use) {
        SCOPED_TRACE(use);
        k->SkillLevelData = 0.004f;
        s.ClearBoard();
        s.Use();
        ASSERT_TRUE(s.h.RunUntil([&] { return GridUp(k); }, 300));
        TapTarget(s, k, 2, 4);
        auto* b = Biscuits(s.board().BlockParent.front().get()).at(0);
        EXPECT_EQ(b->BlockHp(), 0);
        EXPECT_FALSE(b->isGameOverBlock());
        eng::GameObject* ball = s.gm()->BallMgr()->ListBall().front().get();
        b->HP_Check(ball);
        EXPECT_TRUE(b->isBreak()) << "a biscuit of 0 breaks at the first hit";
        EXPECT_FALSE(b->gameObject()->activeSelf());
        k->TouchFalse();
        k->DeleteList();
        k->SkillEnd();
        s.h.Step();
    }
}

// With fewer free cells than three biscuits the last free cell ends the use with the message; with none
// the use is undone at once and the character stays ready.
TEST(Biscuit, RunsOutOfFreeCells) {
    BoardScene s({kBiscuit});
    auto* k = static_cast<BiscuitSkill*>(s.skill());
    FillBoard(s, 2);
    s.Use();
    ASSERT_TRUE(s.h.RunUntil([&] { return GridUp(k); }, 300));
    EXPECT_EQ(k->nSpaceCount, 2);
    TapTarget(s, k, 7, 0);
    EXPECT_EQ(ActTexts("SkillActText_NoSpace"), 0);
    TapTarget(s, k, 7, 1);
    EXPECT_EQ(ActTexts("SkillActText_NoSpace"), 1);
    ASSERT_TRUE(s.RunUse(120));
    EXPECT_EQ(Biscuits(s.board().BlockParent.back().get()).size(), 2u);
    EXPECT_EQ(k->SkillTurn, k->SkillTurnData);

    FillBoard(s, 0);
    s.Use();
    ASSERT_TRUE(s.RunUse(300));
    EXPECT_TRUE(k->TempParent.empty());
    EXPECT_FALSE(k->bSkillCurrentUse());
    EXPECT_EQ(k->SkillTurn, 0) << "the charge is kept";
    EXPECT_TRUE(s.aimOpen());
    EXPECT_FALSE(s.buttonsCovered());
}

// The grid hides each cell a long, moving or slot block takes, and none for a shield or a reel.
TEST(TouchGrid, HidesTheCellsOfMultiCellBlocks) {
    BoardScene s({kBiscuit});
    auto* k = static_cast<BiscuitSkill*>(s.skill());
    s.ClearBoard();
    ParentBlockCtrl* five = s.Row(5);
    BlockMgr::ClearBoolArray(s.board().bCheckBlock);
    s.board().SetLongBlock(BT::eSlot3Block, five->transform());
    ParentBlockCtrl* three = s.Row(3);
    BlockMgr::ClearBoolArray(s.board().bCheckBlock);
    s.board().SetLongBlock(BT::eLong4Block, three->transform());
    ParentBlockCtrl* two = s.Row(2);
    s.Place(BT::eShield, two, 6);
    s.Use();
    ASSERT_TRUE(s.h.RunUntil([&] { return GridUp(k); }, 300));
    EXPECT_EQ(k->nSpaceCount, 49 - 3 - 4 - 1);
    for (int line : {5, 3}) {
        ParentBlockCtrl* row = line == 5 ? five : three;
        std::array<bool, 7> taken{};
        for (BlockBaseCtrl* b : row->gameObject()->GetComponentsInChildren<BlockBaseCtrl>())
            if (b->gameObject() != row->gameObject()) BlockMgr::MarkCells(*b, taken);
        for (int c = 0; c < 7; ++c)
            EXPECT_EQ(Target(k, line, c) == nullptr, taken[static_cast<size_t>(c)]) << line << " " << c;
    }
    EXPECT_EQ(Target(k, 2, 6), nullptr);
    EXPECT_NE(Target(k, 2, 5), nullptr);
}

// Two taps: the in-candy moves the first 5 of 20 balls (25 %) to the out-candy and lets the 6th pass; the
// out-candy moves none. The volley's end ends the use first: the return button stays off through the next
// turn start, the candies go, and the counter starts again.
TEST(Candy, SendsItsShareOfBallsToTheOutCandy) {
    BoardScene s({kCandy});
    auto* k = static_cast<CandySkill*>(s.skill());
    k->SkillLevelData = 25;
    s.ClearBoard();
    SetBalls(s, 20);
    s.Use();
    ASSERT_TRUE(s.h.RunUntil([&] { return GridUp(k); }, 300));
    ASSERT_TRUE(dynamic_cast<GameModeCandy*>(s.mode()));
    TapTarget(s, k, 2, 1);
    EXPECT_EQ(Target(k, 2, 1), nullptr);
    TapTarget(s, k, 6, 5);
    ASSERT_TRUE(k->objInCandy && k->objOutCandy);
    EXPECT_EQ(Target(k, 4, 4)->GetComponent<eng::BoxCollider>()->enabled(), false) << "no target reacts";
    ASSERT_TRUE(s.h.RunUntil([&] { return k->TempParent.empty(); }, 60));
    EXPECT_TRUE(k->bSkillCurrentUse()) << "the candy mode ends the use";
    EXPECT_TRUE(s.aimOpen());

    auto* in = k->objInCandy->GetComponent<CandyBlockCtrl>();
    auto* out = k->objOutCandy->GetComponent<CandyBlockCtrl>();
    EXPECT_EQ(in->InBallCount(), 5);
    EXPECT_EQ(in->strCandyInOut(), "in");
    EXPECT_EQ(out->strCandyInOut(), "out");
    const eng::Vector3 to = out->transform()->position();
    const auto& balls = s.gm()->BallMgr()->ListBall();
    for (int i = 0; i < 6; ++i) {
        eng::GameObject* ball = balls[static_cast<size_t>(i)].get();
        ball->transform()->set_position({0, -300, 0});
        in->OnTriggerEnter2D(*ball->GetComponent<eng::Collider2D>());
        const bool moved = ball->transform()->position().y == to.y && ball->transform()->position().x == to.x;
        EXPECT_EQ(moved, i < 5) << "ball " << i;
    }
    eng::GameObject* last = balls[6].get();
    last->transform()->set_position({0, -300, 0});
    out->OnTriggerEnter2D(*last->GetComponent<eng::Collider2D>());
    EXPECT_EQ(last->transform()->position().y, -300.f);

    s.h.ClearLog();
    // The volley took the aim; its end is the mode's GameAgain.
    s.mode()->TouchNotPossible();
    s.mode()->GameAgain();
    EXPECT_FALSE(ReturnButtonEnabled(s));
    EXPECT_FALSE(k->bSkillCurrentUse());
    EXPECT_EQ(k->SkillTurn, k->SkillTurnData);
    EXPECT_FALSE(k->objInCandy);
    EXPECT_FALSE(in->gameObject()->activeSelf());
    EXPECT_EQ(s.mode(), s.gm()->GMNormal.get());
    s.h.Step();
    EXPECT_EQ(eng::GameObject::Find(GameModeCandy::kName), nullptr);
    ASSERT_TRUE(s.h.RunUntil([&] { return s.h.HasLog("Logic MoveBlock"); }, 600));
    EXPECT_FALSE(ReturnButtonEnabled(s)) << "no recall while the rows come in";
    EXPECT_TRUE(s.WaitForAim());
    EXPECT_TRUE(ReturnButtonEnabled(s));
}

// With 3 balls at 20 % the in-candy moves none; with one free cell the candy says so and stays ready,
// back in the normal mode.
TEST(Candy, FewBallsOrOneFreeCell) {
    BoardScene s({kCandy});
    auto* k = static_cast<CandySkill*>(s.skill());
    k->SkillLevelData = 20;
    s.ClearBoard();
    SetBalls(s, 3);
    s.Use();
    ASSERT_TRUE(s.h.RunUntil([&] { return GridUp(k); }, 300));
    TapTarget(s, k, 1, 1);
    TapTarget(s, k, 1, 2);
    EXPECT_EQ(k->objInCandy->GetComponent<CandyBlockCtrl>()->InBallCount(), 0);
    ASSERT_TRUE(s.h.RunUntil([&] { return k->TempParent.empty(); }, 60));
    s.mode()->TouchNotPossible();
    s.mode()->GameAgain();
    ASSERT_TRUE(s.WaitForAim());

    FillBoard(s, 1);
    s.Use();
    ASSERT_TRUE(s.RunUse(300));
    EXPECT_TRUE(k->TempParent.empty());
    EXPECT_EQ(ActTexts("SkillActText_NoSpace"), 1);
    EXPECT_FALSE(k->bSkillCurrentUse());
    EXPECT_EQ(k->SkillTurn, 0);
    EXPECT_EQ(s.mode(), s.gm()->GMNormal.get());
    EXPECT_EQ(eng::GameObject::Find(GameModeCandy::kName), nullptr);
    EXPECT_TRUE(s.aimOpen());
}

// A restart with the grid up, or with the candies out, leaves neither grid, candy nor candy mode.
TEST(TouchGrid, RestartClearsTheGridAndTheCandies) {
    BoardScene s({kCandy, kBiscuit});
    auto* candy = static_cast<CandySkill*>(s.skill(0));
    auto* biscuit = static_cast<BiscuitSkill*>(s.skill(1));
    s.Use(1);
    ASSERT_TRUE(s.h.RunUntil([&] { return GridUp(biscuit); }, 300));
    s.mode()->ReStart();
    s.h.Step(2);
    EXPECT_TRUE(biscuit->TempParent.empty());
    EXPECT_FALSE(biscuit->bSkillCurrentUse());
    ASSERT_TRUE(s.WaitForAim());

    s.ClearBoard();
    s.Use(0);
    ASSERT_TRUE(s.h.RunUntil([&] { return GridUp(candy); }, 300));
    TapTarget(s, candy, 1, 1);
    eng::Ref<eng::GameObject> in = candy->objInCandy;
    s.mode()->ReStart();
    s.h.Step(2);
    EXPECT_TRUE(candy->TempParent.empty());
    EXPECT_FALSE(candy->objInCandy);
    EXPECT_FALSE(in->activeSelf());
    EXPECT_EQ(CandyTouchBlockCtrl::nCandyBlockCount, 0);
    EXPECT_EQ(eng::GameObject::Find(GameModeCandy::kName), nullptr);
    EXPECT_EQ(s.mode(), s.gm()->GMNormal.get());
    ASSERT_TRUE(s.WaitForAim());
}
