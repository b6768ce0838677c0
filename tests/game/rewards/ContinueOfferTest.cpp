/*
 * Loses a game on purpose and follows what comes next: an offer to continue for a rewarded advert,
 * or the payout. Offer builds on EndScene and adds Lose, which can be called at any moment, plus
 * shorthands for the popup and the advert service. Tests that need an answer script it before
 * ShowRewardedAd and then run the harness so that it can arrive. The outcome is read from which
 * panel is active, and the "nAllGold = " log lines count the payouts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../EndTestSupport.h"
#include "blocks/BlockMgr.h"
#include "blocks/ParentBlockCtrl.h"
#include "engine/core/Transform.h"
#include "engine/services/LocalAdverts.h"
#include "engine/services/ServicesModule.h"
#include "engine/ui/UILabel.h"
#include "play/AdsCtrl.h"
#include "play/AdsIngame.h"

using endtest::EndScene;

namespace {

struct Offer : EndScene {
    // SetDeck comes before Start so that the scene starts with this deck.
    Offer() {
        SetDeck(endtest::Deck({2, 0, 0, 0}));
        Start();
    }
    AdsCtrl* offer() { return ui()->ObjAdsPopUp->GetComponent<AdsCtrl>(); }
    AdsIngame* watch() { return eng::GameObject::Find("AdsIngame")->GetComponent<AdsIngame>(); }
    eng::LocalAdverts& adverts() { return eng::ServicesModule::Get().localAdverts(); }
    bool offerShown() { return ui()->ObjAdsPopUp->activeSelf(); }
    bool resultsShown() { return gm()->ObjGameOver->activeSelf(); }
    // The oldest row stands on the bottom line holding a block: the game is lost.
    void Lose() {
        eng::GameObject* obj = eng::GameObject::Create("Row", eng::GameObject::Find("AllBlock"));
        auto* row = obj->AddComponent<ParentBlockCtrl>();
        row->ParentNum = 0;
        obj->transform()->set_position({-1000, -500, 0});
        eng::GameObject::Create("Block", obj)->AddComponent<BlockBaseCtrl>();
        // The list runs from the oldest row to the newest, so the losing row goes in at the front,
        // where tests later read it back.
        gm()->BlockMgr()->BlockParent.insert(gm()->BlockMgr()->BlockParent.begin(), row);
        // Running the check directly brings the loss at once, without playing a turn.
        mode()->GameOverCheck();
    }
};

// The turns sit on the edges between digit counts: 9 is the last with one digit, 10 the first with
// two, 999 the last with three, 1000 the first with four. GameLevel is set before the popup is
// activated because the display is checked right after activation. Hiding the popup after each
// case makes the next activation a real change.
TEST(ContinueOffer, TheTurnPicksItsDisplayByDigits) {
    Offer s;
    AdsCtrl* o = s.offer();
    const std::pair<int, eng::GameObject*> cases[] = {{9, o->obj_1_turn.get()},
                                                      {10, o->obj_10_turn.get()},
                                                      {999, o->obj_100_turn.get()},
                                                      {1000, o->obj_1000_turn.get()}};
    for (auto [turn, display] : cases) {
        SCOPED_TRACE(turn);
        s.gm()->GameLevel = turn;
        s.ui()->ObjAdsPopUp->SetActive(true);
        EXPECT_TRUE(display->activeSelf());
        EXPECT_EQ(display->transform()->Find("Label")->gameObject()->GetComponent<eng::UILabel>()->text(),
                  std::to_string(turn));
        int shown = 0;
        for (auto* d :
             {o->obj_1_turn.get(), o->obj_10_turn.get(), o->obj_100_turn.get(), o->obj_1000_turn.get()})
            shown += d->activeSelf();
        EXPECT_EQ(shown, 1);
        s.ui()->ObjAdsPopUp->SetActive(false);
    }
}

// The checks fall on both sides of the limit: at 4.1 seconds the gauge is full but nothing is
// paid, at 5.1 the payout is there.
TEST(ContinueOffer, LeftAloneTheWatchFillsAndTheGamePaysOutAtFiveSeconds) {
    Offer s;
    s.Lose();
    ASSERT_TRUE(s.offerShown());
    EXPECT_FALSE(s.resultsShown());
    s.h.RunFor(4.1f);
    EXPECT_FLOAT_EQ(s.offer()->sprWatchgauge->fillAmount(), 1.f);
    EXPECT_FALSE(s.resultsShown());
    s.h.RunFor(1.f);
    EXPECT_TRUE(s.resultsShown());
    EXPECT_FALSE(s.offerShown());
}

TEST(ContinueOffer, NoAdvertReadyATapChangesNothingAndTheCountdownRunsOn) {
    Offer s;
    s.adverts().set_ready(AdsBase::rewarded_video_id, false);
    s.Lose();
    s.h.RunFor(1.f);
    s.watch()->ShowRewardedAd();
    s.h.Step(2);
    EXPECT_TRUE(s.offerShown());
    // About 5.2 seconds have now passed since the loss but only 4.2 since the tap, so a tap that
    // restarted the countdown would fail here.
    s.h.RunFor(4.2f);
    EXPECT_TRUE(s.resultsShown());
}

// The name also becomes the suffix of the test name, so it may hold only letters, digits and
// underscores.
struct Answer {
    const char* name;
    eng::ShowResult result;
    bool continues;
};

class AdvertAnswers : public ::testing::TestWithParam<Answer> {};

// A finished advert pushes every row up two lines and play goes on; any other answer pays out.
TEST_P(AdvertAnswers, InTheGame) {
    Offer s;
    s.Lose();
    std::vector<int> before;
    for (auto& r : s.gm()->BlockMgr()->BlockParent)
        before.push_back(r->ParentNum);
    s.adverts().ScriptResult(GetParam().result);
    // The 0.5 seconds here and the 2 after the tap stay short of the five-second countdown, so a
    // payout seen below comes from the advert's answer.
    s.h.RunFor(0.5f);
    s.watch()->ShowRewardedAd();
    s.h.RunFor(2.f);
    EXPECT_FALSE(s.offerShown());
    EXPECT_EQ(s.resultsShown(), !GetParam().continues);
    // Set only when play goes on; the second loss below then gets no offer.
    EXPECT_EQ(s.offer()->bOnce(), GetParam().continues);
    if (GetParam().continues) {
        EXPECT_EQ(s.gm()->BlockMgr()->BlockParent.front()->ParentNum, 2);  // was 0 on the bottom line
        EXPECT_TRUE(s.ui()->objTouchControl->activeSelf());
        EXPECT_TRUE(s.gm()->ObjSkillBlock()->activeSelf());
        // A second loss in the same game pays out at once.
        s.h.ClearLog();
        s.Lose();
        EXPECT_FALSE(s.offerShown());
        EXPECT_TRUE(s.resultsShown());
    }
    // The countdown was stopped with the show: nothing pays out twice later.
    s.h.ClearLog();
    // Six seconds outlast the countdown, so a timer still running would log another payout here.
    s.h.RunFor(6.f);
    EXPECT_EQ(s.h.CountLog("nAllGold = "), 0);
}

// Whatever is not Finished must pay out, including a value outside the three named results.
INSTANTIATE_TEST_SUITE_P(ContinueOffer, AdvertAnswers,
                         ::testing::Values(Answer{"finished", eng::ShowResult::Finished, true},
                                           Answer{"skipped", eng::ShowResult::Skipped, false},
                                           Answer{"failed", eng::ShowResult::Failed, false},
                                           Answer{"no_answer", static_cast<eng::ShowResult>(7), false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ContinueOffer, ARowOneLineAboveTheBottomEndsThreeAndTheTwoNewestRowsAreCleared) {
    Offer s;
    BlockMgr* board = s.gm()->BlockMgr();
    // After an ordinary turn the newest row stands one line below the new-row line.
    ASSERT_FALSE(board->BlockParent.empty());
    const size_t rowsBefore = board->BlockParent.size();
    s.Lose();
    // Lose puts the row at 0; it is moved to 1 while the offer is open, so the push by two ends at
    // 3.
    board->BlockParent.front()->ParentNum = 1;
    s.adverts().ScriptResult(eng::ShowResult::Finished);
    s.watch()->ShowRewardedAd();
    s.h.RunFor(2.f);
    ASSERT_FALSE(board->BlockParent.empty());
    EXPECT_EQ(board->BlockParent.front()->ParentNum, 3);
    // With 3 rows before, Lose makes 4 and clearing the two newest leaves 2. With only 1 before,
    // that one is cleared and the losing row remains.
    EXPECT_EQ(board->BlockParent.size(), rowsBefore + 1 - std::min<size_t>(rowsBefore, 2));
}

// The second tap falls into the running show. The late Finished must not overturn the Skipped
// already handled: one payout, and no continue recorded.
TEST(ContinueOffer, ADuplicatedAnswerActsOnceAndTapsDuringAShowDoNothing) {
    Offer s;
    s.Lose();
    s.adverts().ScriptResult(eng::ShowResult::Skipped);
    s.watch()->ShowRewardedAd();
    s.watch()->ShowRewardedAd();
    s.h.Step(3);
    s.watch()->HandleShowResult(eng::ShowResult::Finished);
    s.h.RunFor(1.f);
    EXPECT_EQ(s.h.CountLog("nAllGold = "), 1);
    EXPECT_FALSE(s.offer()->bOnce());
}

TEST(ContinueOffer, TheTutorialGoesStraightToThePayout) {
    Offer s;
    // Storing a newly constructed TutorialClass before the loss is enough to skip the offer.
    UserData::set_Tutorial(TutorialClass{});
    s.Lose();
    EXPECT_FALSE(s.offerShown());
    EXPECT_TRUE(s.resultsShown());
}

}  // namespace
