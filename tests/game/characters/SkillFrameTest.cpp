#include <gtest/gtest.h>

#include <algorithm>

#include "../EndTestSupport.h"
#include "common/AniMgr.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

using endtest::EndScene;

namespace {

int Count(const std::vector<std::string>& v, const std::string& s) {
    return static_cast<int>(std::count(v.begin(), v.end(), s));
}

struct CookieDeck : EndScene {
    Skill* skill = nullptr;
    CookieDeck() {
        SetDeck(endtest::Deck({2, 0, 0, 0}));
        Start();
        skill = chars().at(0)->skill.get();
        // A cookie that makes no ball: its use ends as soon as its effect step runs.
        skill->SkillLevelData = 0;
    }
    std::string pose() const { return skill->CharAni->AnimationName(); }
    void TapSlot() { h.Tap("CharacterParent/OneChar/Character"); }
};

}  // namespace

// Points count the charge down; more points than are left end at 0, ready, with one ready sound.
TEST(SkillFrame, ChargesFromBrokenBlocksToReady) {
    CookieDeck s;
    Skill* k = s.skill;
    EXPECT_EQ(s.pose(), "wait");
    k->MinusSkillTurn(10);
    EXPECT_EQ(k->SkillTurn, 26);
    EXPECT_EQ(k->label->text(), "26");
    EXPECT_FLOAT_EQ(k->uiSprCoolDown->fillAmount(), 26.f / 36.f);
    k->MinusSkillTurn(500);
    EXPECT_EQ(k->SkillTurn, 0);
    EXPECT_EQ(s.pose(), "ready");
    EXPECT_EQ(k->label->text(), "");
    EXPECT_FLOAT_EQ(k->uiSprCoolDown->fillAmount(), 0);
    EXPECT_TRUE(k->SkillReadyAni->gameObject()->activeSelf());
    k->ReduceTurn(40);
    EXPECT_EQ(k->SkillTurn, 0);
    s.h.Step();
    EXPECT_EQ(Count(s.h.sounds(), "SkillReady"), 1);
}

// A tap is refused until the skill is ready; a ready tap runs the whole use and the charge starts again.
TEST(SkillFrame, RefusesATapUntilReadyThenRunsItsUse) {
    CookieDeck s;
    Skill* k = s.skill;
    k->MinusSkillTurn(20);
    s.TapSlot();
    s.h.Step();
    EXPECT_FALSE(k->bSkillCurrentUse());
    EXPECT_TRUE(s.ui()->objTouchControl->activeSelf());

    k->MinusSkillTurn(20);
    s.h.ClearLog();
    s.TapSlot();
    s.h.Step();
    EXPECT_TRUE(k->bSkillCurrentUse());
    EXPECT_TRUE(s.gm()->ObjSkillBlock()->activeSelf());
    EXPECT_FALSE(s.ui()->objTouchControl->activeSelf());
    EXPECT_EQ(s.pose(), "wait");
    EXPECT_TRUE(s.gm()->AniMgr()->DoSkillAni->gameObject()->activeSelf());
    // Points that arrive during the use are lost.
    k->MinusSkillTurn(5);
    EXPECT_EQ(k->SkillTurn, 0);
    // A second tap finds the buttons covered.
    s.TapSlot();
    ASSERT_TRUE(s.h.RunUntil([&] { return !k->bSkillCurrentUse(); }, 300));
    EXPECT_FALSE(s.gm()->AniMgr()->DoSkillAni->gameObject()->activeSelf());
    EXPECT_TRUE(k->objskillText);
    EXPECT_EQ(k->SkillTurn, 36);
    EXPECT_EQ(k->label->text(), "36");
    EXPECT_TRUE(s.ui()->objTouchControl->activeSelf());
    EXPECT_EQ(s.h.CountLog("SkillTurn 0"), 1);
    s.h.Step();
    EXPECT_EQ(Count(s.h.sounds(), "Skill_Touch"), 1);
    // The act text goes by itself.
    ASSERT_TRUE(s.h.RunUntil([&] { return !k->objskillText; }, 300));

    // The buttons stay covered until the end of the next volley; then the next use runs again.
    k->MinusSkillTurn(36);
    s.TapSlot();
    s.h.Step();
    EXPECT_FALSE(k->bSkillCurrentUse());
    s.gm()->SkillRoutine();
    s.TapSlot();
    s.h.Step();
    EXPECT_TRUE(k->bSkillCurrentUse());
    ASSERT_TRUE(s.h.RunUntil([&] { return !k->bSkillCurrentUse(); }, 300));
    EXPECT_EQ(k->SkillTurn, 36);
}

// A restart puts a ready skill back to the wait look with the full counter.
TEST(SkillFrame, InitSkillGivesTheWaitLookAndTheFullCounter) {
    CookieDeck s;
    Skill* k = s.skill;
    k->MinusSkillTurn(100);
    k->bOnce = true;
    k->initSkill();
    EXPECT_EQ(k->SkillTurn, 36);
    EXPECT_FALSE(k->bOnce);
    EXPECT_EQ(s.pose(), "wait");
    EXPECT_FLOAT_EQ(k->uiSprCoolDown->fillAmount(), 1);
    EXPECT_FALSE(k->SkillReadyAni->gameObject()->activeSelf());
}

// The cut-in goes with its use: background, figure and the screen-wide flash are all gone once the use has
// ended, and the next use shows and hides them again.
TEST(SkillFrame, TheCutInLeavesNothingOverTheBoard) {
    CookieDeck s;
    Skill* k = s.skill;
    AniMgr* ani = s.gm()->AniMgr();
    const eng::GameObject* parts[] = {ani->DoSkillBGAni->gameObject(), ani->DoSkillAni->gameObject(),
                                      ani->DoSkillFlashAni->gameObject()};
    for (int use = 0; use < 2; ++use) {
        SCOPED_TRACE(use);
        k->MinusSkillTurn(100);
        s.gm()->SkillRoutine();
        s.TapSlot();
        s.h.Step();
        ASSERT_TRUE(k->bSkillCurrentUse());
        for (const eng::GameObject* g : parts)
            EXPECT_TRUE(g->activeSelf()) << g->name();
        ASSERT_TRUE(s.h.RunUntil([&] { return !k->bSkillCurrentUse(); }, 300));
        s.h.RunFor(0.5f);
        for (const eng::GameObject* g : parts)
            EXPECT_FALSE(g->activeSelf()) << g->name();
    }
}
