/*
 * Checks the pop-up on which the player buys a later starting turn, and the lock that goes with
 * the choice. The fixture stores mode, best level and coins, loads "Main", and lets the tests open
 * the pop-up through Main, which builds its rows from those values. A chosen row is just a preview
 * until OK writes the turn, its index and the lock state to UserData; closing drops it. The last
 * tests follow the guide that covers the pop-up on its first opening.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "FrontendTestSupport.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIToggle.h"
#include "save/UserData.h"
#include "screens/Main.h"
#include "screens/MainStartTurn.h"
#include "screens/MainTurnTutorial.h"
#include "screens/StartLevelItem.h"
#include "tests/game/GameHarness.h"

namespace {

using Harness = GameHarness;

TEST(MainStartTurnUsableTest, Cases) {
    struct Case {
        int32_t turn, gold, best;
        // Coins are 64-bit; the last case passes 5000000000, more than a 32-bit integer holds. In
        // the case before it 99 coins are one short of the price of 100.
        int64_t coins;
        bool usable;
    } cases[] = {
        {1, 0, 0, 0, true},          // turn 1 is always open, with no coins too
        {10, 100, 10, 100, true},    // at the best turn, coins exactly the price
        {11, 100, 10, 1000, false},  // one beyond the best turn
        {10, 100, 20, 99, false},    // too expensive
        {20, 300, 50, 5000000000LL, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MainStartTurn::Usable(c.turn, c.gold, c.best, c.coins), c.usable)
            << c.turn << " " << c.gold << " " << c.best << " " << c.coins;
}

class MainStartTurnTest : public testing::Test {
  protected:
    void SetUp() override {
        fetest::NewPlayer(h);
        // These values split Sugar's rows in three. Turn 10 costs 100 and can be bought with 150
        // coins; turn 20 is within the best level of 25 but costs 300; turn 30 lies beyond 25.
        // They are set after NewPlayer and before Open, so the screen loads with them.
        UserData::set_StartStage("Sugar");
        UserData::set_StartStageBestLevel("25");
        UserData::set_Coin(150);
    }
    // Sets main for the test and returns its start-turn part. Until this has run main is null, so
    // each test calls it first.
    MainStartTurn* Open() {
        h.LoadScene("Main");
        main = h.Find("MainMgr")->GetComponent<Main>();
        return main->mainStartTurn;
    }
    // Steps two frames before searching, so that the list holds the rows of the current opening
    // alone; the counts of 6 and 5 depend on it. Callers pick rows by nTurn and rely on no order.
    std::vector<StartLevelItem*> Rows() {
        h.Step(2);
        std::vector<StartLevelItem*> out;
        for (auto* item : eng::FindObjectsOfType<StartLevelItem>(true))
            out.push_back(item);
        return out;
    }
    Harness h;
    Main* main = nullptr;
};

TEST_F(MainStartTurnTest, ThePopUpListsTheModesOffersAndMarksTheUnusableOnes) {
    MainStartTurn* st = Open();
    main->ActiveStartTurnPopUp();
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 6u);  // every Sugar row is offered
    // Three signs tell a row's state: the collider takes touches, the cover greys the row, and the
    // pop-up button offers the reason. A row that is merely too expensive has the button without
    // the cover; one beyond the best level has both.
    for (StartLevelItem* r : rows) {
        SCOPED_TRACE(r->nTurn);
        const bool covered = r->objDeactive->activeSelf();
        const bool explained = r->objPopUpButton->activeSelf();
        const bool touchable = r->GetComponent<eng::BoxCollider>()->enabled();
        if (r->nTurn == 1 || r->nTurn == 10) {
            EXPECT_TRUE(touchable);
            EXPECT_FALSE(explained);
        } else if (r->nTurn == 20) {  // within the best turn, 300 coins: too expensive
            EXPECT_FALSE(touchable);
            EXPECT_TRUE(explained);
            EXPECT_FALSE(covered);
        } else {  // beyond the best turn
            EXPECT_FALSE(touchable);
            EXPECT_TRUE(covered);
            EXPECT_TRUE(explained);
        }
        EXPECT_EQ(r->turnLabel->text(), std::to_string(r->nTurn));
        EXPECT_EQ(r->turnGoldLabel->text(), std::to_string(r->nGold));
    }
    // Wafer does not offer its last row.
    st->objStartTurnPopUp->SetActive(false);
    // The mode is changed while the pop-up is closed, because the rows are made from the stored
    // mode at the next opening.
    UserData::set_StartStage("Wafer");
    main->ActiveStartTurnPopUp();
    EXPECT_EQ(Rows().size(), 5u);
}

TEST_F(MainStartTurnTest, ChoosingARowShowsTheCoinsLeftAndOkStoresIt) {
    MainStartTurn* st = Open();
    main->ActiveStartTurnPopUp();
    StartLevelItem* ten = nullptr;
    for (auto* r : Rows())
        if (r->nTurn == 10) ten = r;
    ASSERT_TRUE(ten);
    ten->toggle->Set(true, true);
    // The label already shows 150 - 100 = 50, while the stored turn is still the old one.
    EXPECT_EQ(main->LabelGold->text(), "50");
    EXPECT_EQ(UserData::StartStageTurn(), "1");  // pending until OK
    main->StartTurnPopUpOkButton();
    EXPECT_EQ(UserData::StartStageTurn(), "10");
    // Indexes count from 0: turn 1 is row 0, turn 10 is row 1.
    EXPECT_EQ(UserData::StartStageTurnIDX(), 1);
    EXPECT_EQ(UserData::StartStageTurnLock(), "Unlock");
    EXPECT_EQ(st->MainStartTurnLabel->text(), "10");
    EXPECT_EQ(main->LabelGold->text(), "50");
    EXPECT_FALSE(st->objStartTurnPopUp->activeSelf());

    // Close drops a pending choice.
    main->ActiveStartTurnPopUp();
    for (auto* r : Rows())
        if (r->nTurn == 1) r->toggle->Set(true, true);
    // Turn 1 was chosen and not confirmed, so both the stored turn and the label must be back at
    // turn 10 and its 50 coins.
    main->StartTurnPopUpCloseButton();
    EXPECT_EQ(UserData::StartStageTurn(), "10");
    EXPECT_EQ(main->LabelGold->text(), "50");
}

TEST_F(MainStartTurnTest, AnUnusableRowExplainsWhy) {
    Open();
    main->ActiveStartTurnPopUp();
    // Turn 20 is open at best level 25 but costs 300 of 150 coins, and turn 30 is above 25, so the
    // two rows must give different reasons.
    for (auto* r : Rows()) {
        if (r->nTurn == 20) r->ActiveMessagePopUp();
        if (r->nTurn == 30) r->ActiveMessagePopUp();
    }
    // The search covers labels of the whole scene and keeps those named "MessageLabel". The texts
    // are collected first because both reasons are looked for, in no fixed order.
    std::vector<std::string> texts;
    for (auto* label :
         h.Find("MainStartTurn") ? eng::FindObjectsOfType<eng::UILabel>(true) : std::vector<eng::UILabel*>{})
        if (label->gameObject()->name() == "MessageLabel") texts.push_back(label->text());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Not enough gold."), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Turn 30 is not open yet."), texts.end());
}

// The grid lays its rows out once at its start; a later opening must lay the new rows out itself.
TEST_F(MainStartTurnTest, EveryOpeningLaysTheRowsOutOneBelowTheOther) {
    Open();
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        main->ActiveStartTurnPopUp();
        std::vector<float> ys;
        for (auto* r : Rows())
            ys.push_back(r->transform()->localPosition().y);
        ASSERT_EQ(ys.size(), 6u);
        // After sorting, equal heights are neighbours, so adjacent_find reaches the end only when
        // no two rows share one. Heights -80, 0, -80 would sort to -80, -80, 0 and fail.
        std::sort(ys.begin(), ys.end());
        EXPECT_EQ(std::adjacent_find(ys.begin(), ys.end()), ys.end()) << "rows on top of each other";
        main->StartTurnPopUpCloseButton();
    }
}

TEST_F(MainStartTurnTest, TheLockLocksOnlyWhenTheCoinsCoverThePrice) {
    MainStartTurn* st = Open();
    UserData::set_StartStageTurn("10");
    // Index and turn are set together because the price belongs to the row: 150 coins cover its
    // 100, so the first press locks and the second unlocks.
    UserData::set_StartStageTurnIDX(1);  // 100 coins
    st->PressLockButton();
    EXPECT_EQ(UserData::StartStageTurnLock(), "Lock");
    EXPECT_EQ(st->MainLockButton->normalSprite(), "locked");
    st->PressLockButton();
    EXPECT_EQ(UserData::StartStageTurnLock(), "Unlock");
    EXPECT_EQ(st->MainLockButton->normalSprite(), "unlock");
    // One coin short of 100, so the press must leave the state at "Unlock".
    UserData::set_Coin(99);
    st->PressLockButton();
    EXPECT_EQ(UserData::StartStageTurnLock(), "Unlock");
    UserData::set_StartStageTurnLock("");  // an empty lock counts as locked: the button unlocks
    // Btn_SetLock changes the same stored lock as PressLockButton; here the sprite of the pop-up's
    // own lock button is checked.
    st->Btn_SetLock();
    EXPECT_EQ(UserData::StartStageTurnLock(), "Unlock");
    EXPECT_EQ(st->TurnPopUpLockButton->normalSprite(), "turn_big_unlocked");
}

TEST_F(MainStartTurnTest, OnlyTheFirstOpeningShowsTheTurnTutorialCover) {
    MainStartTurn* st = Open();
    EXPECT_TRUE(UserData::Tutorial().bTutoTurn);  // the skipped tutorial includes it
    // Tutorial is edited as a local copy, so the cleared flag counts only after set_Tutorial.
    TutorialClass t = UserData::Tutorial();
    t.bTutoTurn = false;
    UserData::set_Tutorial(t);
    main->ActiveStartTurnPopUp();
    EXPECT_TRUE(st->objTouchBlock->activeSelf());
    // The flag is stored as soon as the pop-up opens, not when the guide ends, so closing early
    // still uses up the first opening.
    EXPECT_TRUE(UserData::Tutorial().bTutoTurn);
    main->StartTurnPopUpCloseButton();
    main->ActiveStartTurnPopUp();
    EXPECT_FALSE(st->objTouchBlock->activeSelf());
}

// The first opening's guide comes 0.5 s after the pop-up and frees it 0.7 s after its button; a second
// touch meanwhile changes nothing; a later opening shows no guide.
TEST_F(MainStartTurnTest, TheFirstOpeningsGuideFreesThePopUp) {
    MainStartTurn* st = Open();
    TutorialClass t = UserData::Tutorial();
    t.bTutoTurn = false;
    UserData::set_Tutorial(t);
    main->ActiveStartTurnPopUp();
    ASSERT_TRUE(st->objTutoTurn);
    // 0.4 s is just before the guide is due at 0.5 s; the 0.2 s that follow bring it to 0.6 s,
    // just after.
    h.RunFor(0.4f);
    EXPECT_FALSE(st->objTutoTurn->activeSelf());
    h.RunFor(0.2f);
    ASSERT_TRUE(st->objTutoTurn->activeSelf());
    auto* guide = st->objTutoTurn->GetComponent<MainTurnTutorial>();
    EXPECT_FALSE(guide->uiDesText_1->text().empty());
    EXPECT_FALSE(guide->uiDesText_2->text().empty());
    EXPECT_EQ(guide->ChocoAni->AnimationName(), "wait");
    h.Tap("UI Root/StartTurnPopUp/TutoTurn/Panel/Button");
    h.Tap("UI Root/StartTurnPopUp/TutoTurn/Panel/Button");
    EXPECT_EQ(guide->ChocoAni->AnimationName(), "ready");
    // The same bracketing for the 0.7 s after the button: at 0.6 s the block must still be on, at
    // 0.8 s both guide and block must be gone.
    h.RunFor(0.6f);
    EXPECT_TRUE(st->objTouchBlock->activeSelf());
    h.RunFor(0.2f);
    EXPECT_FALSE(st->objTutoTurn->activeSelf());
    EXPECT_FALSE(st->objTouchBlock->activeSelf());
    main->StartTurnPopUpCloseButton();
    main->ActiveStartTurnPopUp();
    // One second is twice the 0.5 s after which a guide would appear, so its absence is not merely
    // a matter of looking too early.
    h.RunFor(1.f);
    EXPECT_FALSE(st->objTutoTurn->activeSelf());
}

}  // namespace
