/*
 * Exercises the shared managers for text, toasts, sound, achievements, leaderboards and rolling
 * numbers inside a GameHarness. The usual path is to set saved values through UserData, call the
 * manager, let the harness step or run, then read labels, played sounds or balances. The fixture
 * loads the tables and creates the user data before each of its tests. The last test stands apart
 * from the fixture and loads the Play scene itself.
 */
#include <gtest/gtest.h>

#include "common/CashGoldMgr.h"
#include "common/CashGoldRolling.h"
#include "common/ComMethod.h"
#include "common/LanguageMgr.h"
#include "common/PlayGSMgr.h"
#include "common/PopUp.h"
#include "common/SoundMgr.h"
#include "data/DataMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/services/GamesService.h"
#include "engine/services/LocalGamesService.h"
#include "engine/services/ServicesModule.h"
#include "engine/ui/UILabel.h"
#include "save/UserData.h"
#include "tests/game/GameHarness.h"

namespace {

class SharedServicesTest : public testing::Test {
  protected:
    // A failed assertion here keeps the test body from running, so no test works on tables that
    // did not load.
    void SetUp() override {
        DataMgr* d = DataMgr::CreateWithReaders();
        ASSERT_TRUE(d->LoadData()) << d->LoadError();
        // Three different names let a test tell from a label which font was chosen.
        d->fontKBIZ_B = "KBIZ_B";
        d->fontCartoon = "Cartoon";
        d->fontRiffic = "Riffic";
        UserData::Instance()->LoadData();
        UserData::CreateUserData();
        h.Step(5);  // the first-run cloud save settles
    }
    eng::UILabel* NewLabel(const char* text = "") {
        auto* l = eng::GameObject::Create("Label")->AddComponent<eng::UILabel>();
        l->set_text(text);
        return l;
    }
    // Built before SetUp and anew for each test, so the managers made there have an engine to live
    // in.
    GameHarness h;
};

TEST_F(SharedServicesTest, LanguageLookupsFillLabelsWithTheLanguagesFonts) {
    LanguageMgr* lm = LanguageMgr::Instance();
    eng::UILabel* label = NewLabel("old");
    UserData::set_Language("");
    EXPECT_FALSE(lm->GetLanguage("NotEnough_Coin", label, LanguageMgr::typeFont::typeFontBold));
    EXPECT_EQ(label->text(), "old");  // no language: font and text untouched

    UserData::set_Language("KOR");
    auto ko = lm->GetLanguage("NotEnough_Coin", label, LanguageMgr::typeFont::typeFontBold);
    ASSERT_TRUE(ko);
    EXPECT_EQ(label->text(), *ko);
    EXPECT_EQ(label->font().name, "Cartoon");

    UserData::set_Language("ENG");
    auto en = lm->GetLanguage("NotEnough_Coin", label, LanguageMgr::typeFont::typeFontNomal);
    ASSERT_TRUE(en);
    EXPECT_NE(*en, *ko);
    EXPECT_EQ(label->font().name, "KBIZ_B");
    EXPECT_FALSE(lm->GetLanguage("No_Such_Key"));

    lm->IncludeNumber("Gold_Received", 1500, label);
    // The number is put in without separators: 1500, not 1,500.
    EXPECT_EQ(label->text(), "You received 1500 gold!");

    UserData::set_Language("KOR");
    eng::GameObject* english = eng::GameObject::Create("English");
    lm->EnableObject(english, nullptr);
    EXPECT_FALSE(english->activeSelf());
}

TEST_F(SharedServicesTest, ToastClosesAfterOneSecondOfGameTimeOrWhenTouched) {
    ComMethod::Instance()->CreateBasePopUp("hello");
    ComMethod::Instance()->CreateBasePopUp("again");
    eng::GameObject* toast = h.Find("UIMessagePopUp");
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->GetComponent<PopUp>()->MessageLabel->text(), "hello");
    h.RunFor(0.9f);
    EXPECT_NE(h.Find("UIMessagePopUp"), nullptr);
    // 0.9 and 0.2 seconds add up to 1.1, just past the one-second life.
    h.RunFor(0.2f);
    EXPECT_EQ(h.Find("UIMessagePopUp"), nullptr);  // both went

    ComMethod::Instance()->CreateBasePopUp("paused");
    // The life is counted in scaled time, so three seconds at scale 0 do not close the toast,
    // while Touch closes it at once.
    eng::Time::set_timeScale(0);
    h.RunFor(3);
    ASSERT_NE(h.Find("UIMessagePopUp"), nullptr);
    h.Find("UIMessagePopUp")->GetComponent<PopUp>()->Touch();
    EXPECT_EQ(h.Find("UIMessagePopUp"), nullptr);
    // The scale is a global setting, so it is put back before the test ends.
    eng::Time::set_timeScale(1);
}

TEST_F(SharedServicesTest, EveryPlayReadsTheMuteSwitches) {
    SoundMgr* s = SoundMgr::Instance();
    UserData::set_SfxMute(true);
    s->PlaySfxSound(SoundMgr::eSound::Button_PopUp);
    s->playSkillSound(SoundMgr::eCharSound::SkillVoice_Cookie);
    EXPECT_TRUE(h.sounds().empty());
    UserData::set_SfxMute(false);
    s->PlaySfxSound(SoundMgr::eSound::None);
    EXPECT_TRUE(h.sounds().empty());
    s->PlaySfxSound(SoundMgr::eSound::Button_PopUp);
    ASSERT_EQ(h.sounds().size(), 1u);
    EXPECT_EQ(h.sounds()[0], "Button_PopUp");

    UserData::set_StartStage("");
    UserData::set_MusicMute(false);
    s->playBGSound();
    UserData::set_StartStage("Wafer");
    s->playBGSound();
    EXPECT_EQ(h.sounds().back(), "InGameWafer");
    UserData::set_MusicMute(true);
    s->playBGIntro();
    // The muted intro adds no entry, so the stage track is still last.
    EXPECT_EQ(h.sounds().back(), "InGameWafer");
}

TEST_F(SharedServicesTest, AchievementsPayTheirRewardOnce) {
    cStageMode modes = UserData::StageMode();
    ASSERT_FALSE(modes.listStageMode.empty());
    // The other modes are cleared so that only the first one's best level can earn a reward.
    for (auto& m : modes.listStageMode)
        m.StageBestLevel = 0;
    modes.listStageMode[0].StageBestLevel = 230;
    // modes is a local copy; the new best level reaches the saved data only through this call.
    UserData::set_StageMode(modes);
    int64_t before = UserData::JellyBean();
    PlayGSMgr::Instance()->GameScoreAchievement();
    h.Step(10);
    EXPECT_EQ(UserData::JellyBean() - before, 60);

    modes.listStageMode[0].StageBestLevel = 250;
    UserData::set_StageMode(modes);
    PlayGSMgr::Instance()->GameScoreAchievement();
    h.Step(10);
    // Still measured from the first balance: 60 in total means the second call paid nothing,
    // though the best level rose from 230 to 250.
    EXPECT_EQ(UserData::JellyBean() - before, 60);

    int64_t coins = UserData::Coin();
    PlayGSMgr::Instance()->GameLevelAchievement(12);
    h.Step(10);
    EXPECT_EQ(UserData::Coin() - coins, 500);
}

// A board's screen names the board as the player reads it, in the player's language, never by its id.
TEST_F(SharedServicesTest, LeaderboardScreensNameTheirBoardInThePlayersLanguage) {
    auto& games = eng::ServicesModule::Get().localGames();
    for (const char* code : {"KOR", "ENG"}) {
        UserData::set_Language(code);
        PlayGSMgr::Instance()->ModeLeaderMode("Pipe");
        h.Step(5);
        EXPECT_EQ(games.lastScreen(), "leaderboard leaderboard_pipe");
        EXPECT_EQ(games.LeaderboardTitle("leaderboard_pipe"),
                  *LanguageMgr::Instance()->GetLanguage("StageName_Pipe"))
            << code;
        EXPECT_EQ(games.LeaderboardTitle(PlayGSMgr::kLeaderTotal),
                  *LanguageMgr::Instance()->GetLanguage("Reward_TotalScore"))
            << code;
    }
    // The loop ends on ENG, so the title is also checked against the literal English name, not
    // just against the language table.
    EXPECT_EQ(games.LeaderboardTitle("leaderboard_pipe"), "Pipe Factory");
}

TEST_F(SharedServicesTest, CurrencyBarCountsToTheBalanceFromEitherSide) {
    auto* bar = eng::GameObject::Create("Bar")->AddComponent<CashGoldMgr>();
    bar->GoldLabel = NewLabel();
    bar->CashLabel = NewLabel();
    // Five billion does not fit in 32 bits, so a narrowed count would end on another number.
    UserData::set_Coin(5'000'000'000LL);
    UserData::set_JellyBean(10);
    // Gold starts below its balance and cash above it, 0 to 5000000000 and 900 to 10, so both
    // directions of counting are run.
    bar->set_lnPreUserGold(0);
    bar->set_lnPreUserCash(900);
    bar->GoldCashUp();
    h.RunFor(1.1f);
    EXPECT_EQ(bar->GoldLabel->text(), "5000000000");
    EXPECT_EQ(bar->CashLabel->text(), "10");
    bar->initGold(1000);
    // initGold groups the digits, while the finished count above shows them ungrouped.
    EXPECT_EQ(bar->GoldLabel->text(), "1,000");
}

TEST_F(SharedServicesTest, RollingNumbersEndExactlyOnLargeTargets) {
    auto* r = eng::GameObject::Create("Roll")->AddComponent<CashGoldRolling>();
    r->m_Label = {NewLabel(), NewLabel("not a number")};
    r->InitValue(0, 123'456'789);
    EXPECT_EQ(r->m_Label[0]->text(), "123456789");
    // A 32-bit float near this size moves in steps of 8 and would end on 123456792, so the last
    // value must be the exact integer target.
    r->MoveToTime(0, 999, 123'456'790);
    h.RunFor(0.7f);
    EXPECT_EQ(r->m_Label[0]->text(), "123,456,790");
    r->MoveToTime(1, 0, 500);  // a label that is no number rolls from 0
    h.RunFor(0.7f);
    EXPECT_EQ(r->m_Label[1]->text(), "500");
    // A negative target ends as 0 on the label.
    r->MoveToTime(1, 500, -20);
    h.RunFor(0.7f);
    EXPECT_EQ(r->m_Label[1]->text(), "0");
}

}  // namespace

namespace {
TEST(SharedServicesPlayTest, SkillAnnouncementAndBallPowerNeedTheGameScene) {
    GameHarness h;
    DataMgr* d = DataMgr::CreateWithReaders();
    ASSERT_TRUE(d->LoadData()) << d->LoadError();
    UserData::Instance()->LoadData();
    UserData::CreateUserData();
    UserData::set_Language("ENG");
    // The game scene is not loaded yet, so the pop-up is null and the power 0, and neither call
    // may fail.
    EXPECT_EQ(ComMethod::CreateSkillActPopUp("SkillActText_NoSpace"), nullptr);
    EXPECT_EQ(ComMethod::GetAllBallPower(), 0);

    h.LoadScene("Play");
    eng::GameObject* act = ComMethod::CreateSkillActPopUp("SkillActText_NoSpace");
    ASSERT_NE(act, nullptr);
    // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(act->transform()->localPosition(), (eng::Vector3{0, -167, 0}));
    EXPECT_EQ(act->GetComponentInChildren<eng::UILabel>()->text(),
              LanguageMgr::Instance()->GetLanguage("SkillActText_NoSpace").value_or("?"));
    h.RunFor(2);
    EXPECT_GE(ComMethod::GetAllBallPower(), 1);  // the first game's ball
    EXPECT_EQ(h.Find("UI Root/SkillActText(Clone)"), nullptr);
}
}  // namespace
