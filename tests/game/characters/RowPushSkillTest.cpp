#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "BoardSkillSupport.h"
#include "characters/PretzelSkill.h"
#include "characters/RollCakeSkill.h"
#include "play/GameOverCtrl.h"

using boardtest::BoardScene;
using boardtest::BT;

namespace {

constexpr int kRollCake = 8;
constexpr int kPretzel = 15;

// Six rows as an ordinary turn leaves them: the newest one line below the new-row line, oldest first.
std::vector<ParentBlockCtrl*> SixRows(BoardScene& s) {
    s.ClearBoard();
    std::vector<ParentBlockCtrl*> rows;
    for (int left = 2; left <= 7; ++left) {
        rows.push_back(s.Row(left));
        s.Place(BT::eBlock, rows.back(), 3, 50);
    }
    return rows;
}

bool OnBoard(BoardScene& s, ParentBlockCtrl* row) {
    for (auto& r : s.board().BlockParent)
        if (r.get() == row) return true;
    return false;
}

// The oldest row stands on the bottom line with a block that ends the game; the check runs.
ParentBlockCtrl* EndLine(BoardScene& s) {
    ParentBlockCtrl* row = s.Row(0);
    s.Place(BT::eBlock, row, 3, 10);
    // The oldest row comes first.
    auto& rows = s.board().BlockParent;
    std::rotate(rows.begin(), rows.end() - 1, rows.end());
    s.mode()->GameOverCheck();
    return row;
}

}  // namespace

// Level 2.9 pushes two lines: the two newest rows reach the new-row line and go, the rest rise two lines;
// the aim comes back for the same turn while the skill buttons stay covered.
TEST(RollCake, PushesEveryRowUpAndClearsTheTop) {
    BoardScene s({kRollCake});
    Skill* k = s.skill();
    k->SkillLevelData = 2.9f;
    std::vector<ParentBlockCtrl*> rows = SixRows(s);
    std::vector<float> y;
    for (auto* r : rows)
        y.push_back(r->transform()->position().y);
    const int turn = s.gm()->GameLevel;
    s.Use();
    ASSERT_TRUE(k->bSkillCurrentUse());
    EXPECT_FALSE(s.aimOpen());
    ASSERT_TRUE(s.RunUse());
    EXPECT_FALSE(OnBoard(s, rows[5]));
    EXPECT_FALSE(OnBoard(s, rows[4]));
    for (size_t i = 0; i < 4; ++i) {
        ASSERT_TRUE(OnBoard(s, rows[i])) << i;
        EXPECT_EQ(rows[i]->ParentNum, static_cast<int>(i) + 4) << i;
        EXPECT_NEAR(rows[i]->transform()->position().y, y[i] + 200, 0.01f) << i;
    }
    EXPECT_EQ(s.board().BlockParent.size(), 4u);
    EXPECT_TRUE(s.aimOpen());
    EXPECT_TRUE(s.buttonsCovered());
    EXPECT_EQ(s.gm()->GameLevel, turn);
    EXPECT_EQ(k->SkillTurn, k->SkillTurnData);
    EXPECT_TRUE(s.gm()->ObjFirstDownBall()->activeSelf());
    EXPECT_FALSE(s.gm()->AniMgr()->ActSkillAni->gameObject()->activeSelf());
    EXPECT_TRUE(s.h.HasLog("Logic TouchPossible"));
}

// The newest row starts after 0.25 s, each older one 0.05 s later, the oldest after 0.50 s.
TEST(RollCake, RowsStartOneAfterAnother) {
    BoardScene s({kRollCake});
    std::vector<ParentBlockCtrl*> rows = SixRows(s);
    std::vector<float> y;
    for (auto* r : rows)
        y.push_back(r->transform()->position().y);
    static_cast<RollCakeSkill*>(s.skill())->Push(1);
    std::vector<float> started(rows.size(), -1);
    for (int frame = 1; frame <= 45; ++frame) {
        s.h.Step();
        for (size_t i = 0; i < rows.size(); ++i)
            if (started[i] < 0 && rows[i]->transform()->position().y != y[i]) started[i] = frame / 60.f;
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        const float due = 0.25f + 0.05f * static_cast<float>(rows.size() - 1 - i);
        EXPECT_GT(started[i], due - 0.001f) << i;
        EXPECT_LT(started[i], due + 2 / 60.f + 0.001f) << i;
    }
}

// A push with no row on the board ends at once and gives the aim back.
TEST(RollCake, PushWithoutRowsEndsAtOnce) {
    BoardScene s({kRollCake});
    s.ClearBoard();
    s.Use();
    ASSERT_TRUE(s.RunUse(600));
    EXPECT_TRUE(s.aimOpen());
}

// Game over with the pretzel ready: the rows go up and the same turn goes on; the next game over pays
// out; a restart makes the rescue available again.
TEST(Pretzel, RescuesOncePerGame) {
    BoardScene s({kPretzel});
    Skill* k = s.skill();
    ASSERT_TRUE(k->GetComponent<PretzelSkill>());
    EXPECT_EQ(k->CharAni->AnimationName(), "ready");
    const int turn = s.gm()->GameLevel;
    ParentBlockCtrl* oldest = EndLine(s);
    EXPECT_TRUE(k->bSkillCurrentUse());
    EXPECT_FALSE(s.gm()->ObjGameOver->activeSelf());
    ASSERT_TRUE(s.RunUse());
    EXPECT_TRUE(k->bOnce);
    EXPECT_EQ(oldest->ParentNum, 2);
    EXPECT_FALSE(s.gm()->ObjGameOver->activeSelf());
    EXPECT_TRUE(s.aimOpen());
    EXPECT_FALSE(s.buttonsCovered());
    EXPECT_EQ(s.gm()->GameLevel, turn);

    // The next game over of this game goes on without the rescue: to the continue offer, and once its watch
    // runs out to the payout.
    oldest->ParentNum = 0;
    s.mode()->GameOverCheck();
    EXPECT_FALSE(k->bSkillCurrentUse());
    EXPECT_TRUE(s.ui()->ObjAdsPopUp->activeSelf());
    s.h.RunFor(5.2f);
    ASSERT_TRUE(s.gm()->ObjGameOver->activeSelf());

    s.panel()->GameOverRestart();
    ASSERT_TRUE(s.WaitForAim());
    EXPECT_FALSE(k->bOnce);
    EndLine(s);
    EXPECT_TRUE(k->bSkillCurrentUse());
    EXPECT_FALSE(s.gm()->ObjGameOver->activeSelf());
}

// A rescue whose counter is not 0 is refused, and the game over goes on as without it (here, with this
// game's continue already used, to the payout).
TEST(Pretzel, RefusedRescueGoesOnToThePayout) {
    endtest::EndScene probe;
    endtest::SetCooldown(kPretzel, 5);
    probe.SetDeck(endtest::Deck({kPretzel}));
    probe.Start();
    Skill* k = probe.chars().at(0)->skill.get();
    ASSERT_EQ(k->SkillTurn, 5);
    eng::GameObject* obj = eng::GameObject::Create("Row", eng::GameObject::Find("AllBlock"));
    auto* row = obj->AddComponent<ParentBlockCtrl>();
    row->ParentNum = 0;
    eng::GameObject::Create("Block", obj)->AddComponent<BlockBaseCtrl>();
    probe.gm()->BlockMgr()->BlockParent.insert(probe.gm()->BlockMgr()->BlockParent.begin(), row);
    probe.ContinueUsed();
    probe.mode()->GameOverCheck();
    EXPECT_FALSE(k->bSkillCurrentUse());
    EXPECT_TRUE(probe.gm()->ObjGameOver->activeSelf());
    EXPECT_FALSE(probe.ui()->objTouchControl->activeSelf());
}
