#include <gtest/gtest.h>

#include "../game/screens/FrontendTestSupport.h"
#include "common/LanguageMgr.h"
#include "data/DataMgr.h"
#include "data/TotalRewardData.h"
#include "engine/audio/AudioController.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UILabel.h"
#include "save/UserData.h"
#include "tests/game/GameHarness.h"

namespace {

// An English player changes to Korean in the options: the screens start again from "Login", which skips the
// sign-in and the cloud read, and a touch leads to the main screen in Korean, with one tables' keeper that
// holds its tables.
TEST(LanguageChangeTest, TheOptionsRestartTheScreensInKoreanWithOneTablesKeeper) {
    GameHarness h;
    fetest::NewPlayer(h);
    ASSERT_EQ(UserData::Language(), "ENG");
    // A Ref, not an address: the allocator may place the new keeper where the old one was.
    const eng::Ref<DataMgr> before = DataMgr::Instance();
    h.LoadScene("Main");
    h.RunFor(1.5f);
    ASSERT_EQ(h.Find("UI Root/Mode/StagePlate/StageName")->GetComponent<eng::UILabel>()->text(),
              "Pipe Factory");

    h.Tap("UI Root/Start/OptionButton");
    h.Tap("UI Root/OptionPopUp/Body/TabSetting/LanguageRow/LanguageButton");
    h.Tap("UI Root/OptionPopUp/LanguagePopUp/Korean");
    h.ClearLog();
    h.Tap("UI Root/OptionPopUp/LangYesNoPopUp/Yes_En");
    h.Step();
    ASSERT_EQ(eng::SceneManager::GetActiveScene().name(), "Login");
    EXPECT_EQ(UserData::Language(), "KOR");

    Login* login = fetest::LoginOf(h);
    ASSERT_TRUE(login);
    // The touch prompt at once: no sign-in, no cloud read.
    EXPECT_EQ(login->state(), Login::State::Ready);
    EXPECT_EQ(login->labelTouchScreen->text(), "화면을 터치하세요");
    EXPECT_FALSE(LanguageMgr::Instance()->bLanguageChange);
    EXPECT_FALSE(h.HasLog("OnSavedGame read"));
    const auto keepers = eng::FindObjectsOfType<DataMgr>(true);
    ASSERT_EQ(keepers.size(), 1u);
    EXPECT_EQ(before.get(), nullptr);
    ASSERT_TRUE(keepers[0]->DataTotalReward);
    EXPECT_FALSE(keepers[0]->DataTotalReward->rootData.TotalRewardClass.ListTotalRewardData.empty());
    EXPECT_EQ(eng::FindObjectsOfType<eng::AudioController>(true).size(), 1u);

    h.Tap("UI Root/TouchArea");
    ASSERT_TRUE(h.RunUntil([] { return eng::SceneManager::GetActiveScene().name() == "Main"; }, 600));
    h.RunFor(1.5f);
    EXPECT_EQ(h.Find("UI Root/Mode/StagePlate/StageName")->GetComponent<eng::UILabel>()->text(),
              "파이프 공장");
    EXPECT_TRUE(h.Find("UI Root/Start/StoreButton/Ko"));
    EXPECT_FALSE(h.Find("UI Root/Start/StoreButton/En"));
    EXPECT_EQ(eng::FindObjectsOfType<DataMgr>(true).size(), 1u);
    ASSERT_TRUE(fetest::Settle(h));
    EXPECT_EQ(UserData::Language(), "KOR");
}

}  // namespace
