#include <gtest/gtest.h>

#include "BoardSkillSupport.h"
#include "characters/BrownieChar.h"
#include "characters/GameModeBrownie.h"
#include "engine/tween/Tween.h"
#include "play/GameModeNormal.h"

using boardtest::BoardScene;

namespace {

constexpr int kBrownie = 16;

GameModeBrownie* Preview() {
    eng::GameObject* obj = eng::GameObject::Find(GameModeBrownie::kName);
    return obj ? obj->GetComponent<GameModeBrownie>() : nullptr;
}

bool BoardShown(BoardScene& s) {
    for (auto& r : s.board().BlockParent)
        if (r && !r->gameObject()->activeSelf()) return false;
    return true;
}

// Closes the preview with its cancel control and waits for the end of the use.
void Cancel(BoardScene& s) {
    s.h.Tap("BrownieCancel");
    ASSERT_TRUE(s.RunUse(120));
}

}  // namespace

// The character's level value makes three rows a use.
TEST(Brownie, LevelValueIsThree) {
    BoardScene s({kBrownie});
    EXPECT_FLOAT_EQ(s.skill()->SkillLevelData, BrownieChar::kLevelValue);
}

// At turn 10 the rows for turns 11 to 13 are made and shown over the backdrop; the cancel control gives the
// board, the aim and the skill buttons back; each turn then takes the next row; used again at turn 11, the
// rows for 14 to 16 are added.
TEST(Brownie, MakesTheComingRowsAndFeedsThemOnePerTurn) {
    BoardScene s({kBrownie});
    s.gm()->GameLevel = 10;
    s.Use();
    ASSERT_TRUE(s.h.RunUntil([] { return Preview() != nullptr && !Preview()->listPreParent.empty(); }, 300));
    GameModeBrownie* m = Preview();
    EXPECT_EQ(m->listLevel, (std::vector<int32_t>{11, 12, 13}));
    EXPECT_EQ(m->listPreParent.size(), 3u);
    EXPECT_EQ(s.gm()->GMNormal.get(), m);
    EXPECT_TRUE(m->objBrownieBG);
    EXPECT_TRUE(s.ui()->BrownieCancel->activeSelf());
    EXPECT_FALSE(BoardShown(s));
    EXPECT_TRUE(s.h.HasLog("MakeNum = 3"));
    // The next row to come in stands lowest.
    EXPECT_LT(m->listPreParent[0]->transform()->position().y, m->listPreParent[2]->transform()->position().y);

    Cancel(s);
    EXPECT_TRUE(BoardShown(s));
    EXPECT_FALSE(m->objBrownieBG);
    EXPECT_FALSE(s.ui()->BrownieCancel->activeSelf());
    EXPECT_TRUE(s.aimOpen());
    EXPECT_FALSE(s.buttonsCovered());
    for (auto& r : m->listPreParent)
        EXPECT_FALSE(r->gameObject()->activeSelf());

    // The volley is over: the next turn takes the row made for turn 11.
    ParentBlockCtrl* first = m->listPreParent[0].get();
    s.mode()->GameAgain();
    ASSERT_TRUE(s.WaitForAim());
    EXPECT_EQ(s.gm()->GameLevel, 11);
    EXPECT_EQ(s.board().BlockParent.back().get(), first);
    EXPECT_EQ(first->ParentNum, 7);
    EXPECT_EQ(m->listPreParent.size(), 2u);

    s.Use();
    ASSERT_TRUE(s.h.RunUntil([&] { return m->listPreParent.size() == 5u; }, 300));
    EXPECT_EQ(m->listLevel, (std::vector<int32_t>{14, 15, 16}));
    Cancel(s);
}

// With six rows held one more is made; with seven none, and the preview shows them with the flip.
TEST(Brownie, ThePreviewHoldsSevenRows) {
    BoardScene s({kBrownie});
    s.skill()->SkillLevelData = 6;
    s.Use();
    ASSERT_TRUE(s.h.RunUntil([] { return Preview() && Preview()->listPreParent.size() == 6u; }, 300));
    Cancel(s);
    s.skill()->SkillLevelData = 3;
    s.Use();
    ASSERT_TRUE(s.h.RunUntil([] { return Preview()->listPreParent.size() == 7u; }, 300));
    EXPECT_EQ(Preview()->listLevel.size(), 1u);
    Cancel(s);
    s.h.ClearLog();
    s.Use();
    ASSERT_TRUE(s.h.RunUntil([] { return Preview()->objBrownieBG != nullptr; }, 300));
    EXPECT_FALSE(s.h.HasLog("MakeNum = "));
    EXPECT_EQ(Preview()->listPreParent.size(), 7u);
    EXPECT_TRUE(eng::Tween::IsTweening(Preview()->listPreParent[0]->gameObject()));
    Cancel(s);
}

// A restart with the preview open clears the preview and its backdrop and control, shows the board again
// and plays on in the normal mode.
TEST(Brownie, RestartWithThePreviewOpen) {
    BoardScene s({kBrownie});
    s.Use();
    ASSERT_TRUE(s.h.RunUntil([] { return Preview() && Preview()->objBrownieBG; }, 300));
    eng::GameObject* bg = Preview()->objBrownieBG.get();
    ASSERT_TRUE(bg);
    s.mode()->ReStart();
    s.h.Step();
    EXPECT_FALSE(Preview());
    EXPECT_FALSE(s.ui()->BrownieCancel->activeSelf());
    EXPECT_TRUE(dynamic_cast<GameModeNormal*>(s.mode()));
    ASSERT_TRUE(s.WaitForAim());
    EXPECT_TRUE(BoardShown(s));
    EXPECT_EQ(s.gm()->GameLevel, 1);
    EXPECT_FALSE(eng::GameObject::Find("BrownieBG"));
}
