#include <gtest/gtest.h>

#include <string>

#include "../EndTestSupport.h"
#include "data/DataMgr.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/UILabel.h"
#include "rewards/CharLevelUpCtrl.h"
#include "save/UserData.h"
#include "screens/Main.h"
#include "tests/game/GameHarness.h"
#include "tests/game/ScreenshotSupport.h"

// The main screen, the mode list, the start-turn choice, the game, its results and the reward lists read
// in the player's language: in Korean no word of English is left on them. Each screen's picture is kept.
namespace {

using screenshot::EnglishLeft;
using screenshot::HasEnglish;
using screenshot::PixelsOf;
using screenshot::Shot;

class ScreenTexts : public ::testing::TestWithParam<const char*> {
  protected:
    bool korean() const { return std::string(GetParam()) == "KOR"; }
    std::string shot(const std::string& screen) const { return screen + (korean() ? "-ko" : "-en"); }
    void Check(eng::test::Harness& h, const std::string& screen) {
        Shot(h, shot(screen));
        screenshot::DrawNothing();  // the frames in between need no drawing
        if (korean()) {
            EXPECT_EQ(EnglishLeft(), "") << screen;
        }
    }
    void NewPlayer() {
        DataMgr* data = DataMgr::CreateWithReaders();
        ASSERT_TRUE(data->LoadData());
        UserData::CreateUserData();
        UserData::set_Language(GetParam());
        TutorialClass t;
        t.Skip();
        UserData::set_Tutorial(t);
        UserDeck opened;  // the deck slots' own announcements stay out of the picture
        opened.nDeck_2 = opened.nDeck_3 = opened.nDeck_4 = true;
        UserData::set_Deck(opened);
    }
};

TEST_P(ScreenTexts, TheMainScreenAndItsStartTurnChoice) {
    GameHarness h;
    NewPlayer();
    UserData::set_UserLevel(12);
    UserData::set_StartStageTurnLock(UserData::strLock);
    h.LoadScene("Main");
    h.RunFor(1.5f);  // past the fade-in
    Check(h, "main");
    Main* main = h.Find("MainMgr")->GetComponent<Main>();
    main->ActiveStartTurnPopUp();
    h.RunFor(0.5f);
    Check(h, "start-turn");
}

TEST_P(ScreenTexts, TheModeList) {
    GameHarness h;
    NewPlayer();
    h.LoadScene("Stage");
    h.RunFor(0.5f);
    Check(h, "mode-list");
}

TEST_P(ScreenTexts, TheRewardLists) {
    GameHarness h;
    NewPlayer();
    UserData::set_UserLevel(3);
    h.LoadScene("Main");
    h.RunFor(1.5f);
    Main* main = h.Find("MainMgr")->GetComponent<Main>();
    main->ActiveUserRewardPopUp();
    h.Step(2);
    Check(h, "level-list");
    h.Tap("UI Root/UserRewardHolder/UserRewardPopUp/CloseButton");
    main->ActiveTotalRewardPopUp();
    h.Step(2);
    Check(h, "total-list");
    h.Tap("UI Root/TotalRewardHolder/TotalRewardPopUp/CloseButton");

    // A character's level-up out of a reward box.
    const auto levelUps = eng::FindObjectsOfType<CharLevelUpCtrl>(true);
    ASSERT_FALSE(levelUps.empty());
    CharLevelUpCtrl* levelUp = levelUps.front();
    levelUp->transform()->parent()->gameObject()->SetActive(true);
    levelUp->initUI(2, 1, 2);
    levelUp->gameObject()->SetActive(true);
    h.RunFor(0.6f);
    const eng::Image img = Shot(h, shot("character-level-up"));
    screenshot::DrawNothing();
    if (korean()) {
        EXPECT_EQ(EnglishLeft(), "");
    }
    // Its title reads on the card, and its OK button stands whole on the card.
    eng::GameObject* pop = levelUp->gameObject();
    const auto dim = screenshot::LowContrast(img, pop, 3);
    EXPECT_TRUE(dim.empty()) << screenshot::Lines(dim);
    eng::GameObject* ok = pop->transform()->Find("InGameOkButton")->gameObject();
    EXPECT_TRUE(screenshot::Inside(ok, pop->transform()->Find("Body")->gameObject(), 4));
}

TEST_P(ScreenTexts, TheGameItsContinueOfferAndItsResults) {
    endtest::EndScene s;
    UserData::set_Language(GetParam());
    s.SetDeck(endtest::Deck({2, 1, 20, 21}));
    s.h.LoadScene("Play");
    // The start banner says what it is.
    eng::GameObject* banner = nullptr;
    ASSERT_TRUE(s.h.RunUntil(
        [&] {
            banner = s.h.Find("GameStartAni");
            return banner && banner->activeInHierarchy();
        },
        600));
    s.h.RunFor(0.3f);
    Shot(s.h, shot("game-start"));
    screenshot::DrawNothing();
    const std::string words =
        banner->transform()->Find("Words")->gameObject()->GetComponent<eng::TextMesh>()->text();
    EXPECT_FALSE(words.empty());
    EXPECT_EQ(korean() && HasEnglish(words), false) << words;
    ASSERT_TRUE(s.WaitForAim());
    Check(s.h, "game");
    s.gm()->GameLevel = 14;
    s.BlockOnTheBottomLine();
    s.mode()->GameOverCheck();
    ASSERT_TRUE(s.ui()->ObjAdsPopUp->activeSelf());
    s.h.RunFor(1.5f);
    Check(s.h, "continue-offer");
    ASSERT_TRUE(s.h.RunUntil([&] { return !s.panel()->TouchBlock->activeSelf(); }, 900));
    s.h.RunFor(1.f);
    Check(s.h, "results");
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenTexts, ::testing::Values("KOR", "ENG"));

}  // namespace
