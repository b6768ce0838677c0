/*
 * Drives the tuning panel through its fields and buttons and checks what an apply changes in the
 * running game. The fixture starts a game with a given deck and opens the panel, which pauses play
 * at time scale 0; a test then writes field texts, applies them and reads the managers back. An
 * apply takes the values in a fixed order and stops at the first one it cannot use, so that order
 * decides what has taken effect. It can also rebuild characters, so pointers taken before an apply
 * may be out of date after it.
 */
#include <gtest/gtest.h>

#include <string>

#include "../EndTestSupport.h"
#include "blocks/MoveBlockBaseCtrl.h"
#include "characters/Skill.h"
#include "engine/core/Time.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "play/BallCtrl.h"
#include "play/BallMgr.h"
#include "play/TestPage.h"
#include "play/TestPageCharClass.h"

namespace {

// The game scene at its first aim with the tuning panel open.
struct Tuning : endtest::EndScene {
    // One id per deck slot, where 0 leaves the slot empty: {2, 0, 0, 0} gives a single character.
    // The deck is set before the start because the scene creates its characters from it.
    explicit Tuning(std::initializer_list<int> deck = {0, 0, 0, 0}) {
        SetDeck(endtest::Deck(deck));
        Start();
        // Opened by a call, since the button for it exists only in a debug run.
        ui()->ShowTestPage();
        h.Step();
    }
    TestPage* page() const { return ui()->objSetting->GetComponent<TestPage>(); }
    // Changes the field only; the game keeps its old value until Apply.
    void Set(const eng::Ref<eng::UIInput>& in, const std::string& text) { in->set_value(text); }
    void Apply() {
        h.Tap("TestPage/OKButton");
        h.Step();
    }
    BallMgr* balls() const { return gm()->BallMgr(); }
    // Adds up each ball's own power instead of counting balls, because a merged ball stands for
    // several: 60 balls of power 2 make 120.
    int BallTotal() const {
        int n = 0;
        for (auto& b : balls()->ListBall())
            n += b->GetComponent<BallCtrl>()->BallPowerData;
        return n;
    }
};

TEST(TuningPanel, OpensPausedWithTheGamesValuesAndClosesToPlay) {
    Tuning s;
    EXPECT_TRUE(s.ui()->objSetting->activeSelf());
    EXPECT_EQ(eng::Time::timeScale(), 0.f);
    EXPECT_EQ(s.page()->InputTurn->value(), std::to_string(s.gm()->GameLevel));
    EXPECT_EQ(s.page()->labelTurn->text(), s.page()->InputTurn->value());
    EXPECT_EQ(s.page()->InputBall->value(), std::to_string(s.BallTotal()));
    EXPECT_EQ(s.page()->InputBallSpeed->value(), "5");
    EXPECT_EQ(s.page()->InputInblockData->value(), "Sugar");
    EXPECT_EQ(s.page()->InputMove->value(), "1");
    EXPECT_EQ(s.page()->InputGear->value(), "10");
    s.h.Tap("TestPage/NotShowSetting");
    EXPECT_FALSE(s.ui()->objSetting->activeSelf());
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
}

TEST(TuningPanel, BallTotalsLeaveAtLeastOneBallAllOfPowerOne) {
    // 0 and -3 are both raised to 1, while 1 and 5 are taken as they are.
    for (int n : {0, 1, -3, 5}) {
        SCOPED_TRACE(n);
        Tuning s;
        s.Set(s.page()->InputBall, std::to_string(n));
        s.Apply();
        const size_t want = static_cast<size_t>(std::max(1, n));
        ASSERT_EQ(s.balls()->ListBall().size(), want);
        for (auto& b : s.balls()->ListBall()) {
            // Both powers are checked: BallPower can be raised for a single turn, while
            // BallPowerData is the ball's own power, which the totals use.
            EXPECT_EQ(b->GetComponent<BallCtrl>()->BallPower, 1);
            EXPECT_EQ(b->GetComponent<BallCtrl>()->BallPowerData, 1);
        }
        // The launch ball has to belong to the rebuilt list, not be one left over from the old
        // list.
        EXPECT_EQ(s.balls()->ListBall().front().get(), s.gm()->ObjFirstDownBall());
        EXPECT_EQ(s.gm()->PlusBallCount(), 0);
        EXPECT_EQ(s.ui()->_BallLabel->text(), std::to_string(want));
        // The made balls wait at the launch point for the next volley.
        s.h.Tap("TestPage/NotShowSetting");
        // Time runs again now, so balls still waiting to be added or merged would show as a
        // changed list size.
        s.h.Step(3);
        EXPECT_EQ(s.balls()->ListBall().size(), want);
    }
}

// A text that is not a whole number stops the apply there: what came before it is applied, nothing after.
TEST(TuningPanel, ABadNumberStopsTheApplyAtThatValue) {
    // In the first two cases the speed text is bad, so the valid gravity "2" is never reached. In
    // the third, speed 8 is applied and the apply stops at gravity "x".
    struct Case {
        const char* speed;
        const char* gravity;
        bool speedApplied, gravityApplied;
    } cases[] = {{"12abc", "2", false, false}, {"", "2", false, false}, {"8", "x", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        Tuning s;
        // Read before the apply, because two of the cases expect the speed to stay as it was.
        const float speed = s.balls()->speed;
        s.Set(s.page()->InputTurn, "9");
        s.Set(s.page()->InputBall, "4");
        s.Set(s.page()->InputBallSpeed, c.speed);
        s.Set(s.page()->InputGravity, c.gravity);
        s.Set(s.page()->InputMove, "3");
        s.Apply();
        // Turn and ball total come before the speed, so they are applied in all three cases.
        EXPECT_EQ(s.gm()->GameLevel, 9);
        EXPECT_EQ(s.BallTotal(), 4);
        // The field's number is scaled by 10000, so "8" becomes a speed of 80000.
        EXPECT_EQ(s.balls()->speed, c.speedApplied ? 80000.f : speed);
        EXPECT_EQ(s.balls()->GravityScale, c.gravityApplied ? 2.f : 0.f);
        // The move value comes after gravity and each case has stopped by then, so the "3" never
        // takes effect.
        EXPECT_EQ(MoveBlockBaseCtrl::BaseTime, MoveBlockBaseCtrl::kBaseTimeStart);
    }
    // Blanks around a whole number are accepted, but trailing letters or a fraction give no value;
    // Number does take fractions.
    EXPECT_EQ(TestPage::WholeNumber(" 12 "), 12);
    EXPECT_EQ(TestPage::WholeNumber("12abc"), std::nullopt);
    EXPECT_EQ(TestPage::WholeNumber("1.5"), std::nullopt);
    EXPECT_EQ(TestPage::Number("0.5"), 0.5f);
}

TEST(TuningPanel, FullThenApplyRebuildsTheSlotWithAReadySkill) {
    Tuning s({2, 0, 0, 0});
    ASSERT_EQ(s.chars().size(), 1u);
    Character* before = s.chars()[0];
    // The skill must not be ready yet, or the zero after the apply would prove nothing.
    ASSERT_GT(before->skill->SkillTurn, 0);
    EXPECT_EQ(s.page()->testChar[0]->nCharID, 2);
    EXPECT_EQ(s.page()->testChar[0]->InputLevel->value(), std::to_string(before->nCharLevel));
    // The empty slots show nothing.
    EXPECT_EQ(s.page()->testChar[1]->labelCharName->text(), "");
    s.h.Tap("TestPage/TestChar1/Full");
    // The tap only marks the slot; the skill keeps its remaining turns until the apply.
    EXPECT_GT(s.chars()[0]->skill->SkillTurn, 0);
    s.Apply();
    ASSERT_EQ(s.chars().size(), 1u);
    Character* after = s.chars()[0];
    // A different address shows that the character was rebuilt, not changed in place. `before` may
    // be destroyed by now, so it is compared but not read.
    EXPECT_NE(after, before);
    EXPECT_EQ(after->nCharID, 2);
    EXPECT_EQ(after->skill->SkillTurn, 0);
    // The apply uses the mark up, so the skill is not filled again by the next one.
    EXPECT_FALSE(s.page()->testChar[0]->bFull);
    EXPECT_EQ(after->gameObject()->transform()->parent()->gameObject()->name(), "OneChar");
}

TEST(TuningPanel, ALevelWithoutASkillRowStopsTheDeckAtThatSlot) {
    Tuning s({2, 3, 0, 0});
    ASSERT_EQ(s.chars().size(), 2u);
    Character* first = s.chars()[0];
    Character* second = s.chars()[1];
    // No skill row exists for this level, so the apply has to stop at the first slot and keep its
    // old character.
    s.page()->testChar[0]->InputLevel->set_value("9999");
    // Marks the slot after the bad one. Had the apply gone on to it, its skill would end with 0
    // turns left instead of more than 0.
    s.page()->testChar[1]->bFull = true;
    // Called directly instead of tapped, because the test needs the return value.
    EXPECT_EQ(s.page()->OKButton(), 7);
    s.h.Step();
    ASSERT_EQ(s.chars().size(), 2u);
    EXPECT_EQ(s.chars()[0], first);
    EXPECT_EQ(s.chars()[1], second);
    EXPECT_GT(s.chars()[1]->skill->SkillTurn, 0);
}

TEST(TuningPanel, TheSoundSwitchesFlipTheirLabels) {
    Tuning s;
    s.h.Tap("TestPage/BlockHitButton");
    EXPECT_EQ(s.page()->BlockHitLabel->text(), "OFF");
    // The label tells whether the sound plays and the flag whether it is muted, so "OFF" goes with
    // true.
    EXPECT_TRUE(BlockBaseCtrl::SoundMute);
    // The second tap also puts the static flag back to false.
    s.h.Tap("TestPage/BlockHitButton");
    EXPECT_EQ(s.page()->BlockHitLabel->text(), "ON");
    EXPECT_FALSE(BlockBaseCtrl::SoundMute);
    s.h.Tap("TestPage/BGMButton");
    EXPECT_EQ(s.page()->BGMLabel->text(), "OFF");
}

TEST(TuningPanel, TheTableArrowsBrowseTheStageModes) {
    Tuning s;
    s.h.Tap("TestPage/TableBack");
    EXPECT_EQ(s.page()->InputInblockData->value(), "Pipe");
    s.h.Tap("TestPage/TableForward");
    EXPECT_EQ(s.page()->InputInblockData->value(), "Sugar");
    // Counted from "Sugar", where one step back and one forward have left the field.
    for (int i = 0; i < 8; ++i)
        s.h.Tap("TestPage/TableForward");
    EXPECT_EQ(s.page()->InputInblockData->value(), "Random_2");
}

TEST(TuningPanel, TheOpenerExistsOnlyInADebugRun) {
    for (bool debug : {false, true}) {
        SCOPED_TRACE(debug);
        GameHarness::Options o;
        // Set before the scene loads, because the button is created or left out as the scene
        // starts.
        o.debug = debug;
        GameHarness h(o);
        UserData::set_StartStage("Sugar");
        h.LoadScene("Play");
        h.Step(2);
        EXPECT_EQ(h.Find("UI Root/TestPageButton") != nullptr, debug);
        // Without debug there is no button to tap, so the check above is all that applies.
        if (!debug) continue;
        h.Tap("UI Root/TestPageButton");
        EXPECT_TRUE(GameMgr::Instance()->UIMgr()->objSetting->activeSelf());
        EXPECT_EQ(eng::Time::timeScale(), 0.f);
    }
}

}  // namespace
