#include <gtest/gtest.h>

#include "PlayTestSupport.h"
#include "engine/core/Time.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "save/UserData.h"

namespace {

// The pause stops the balls and the launcher; closing it lets them go on.
TEST(Pause, StopsPhysicsAndRoutines) {
    PlayScene s("4");
    s.Fire(65);
    ASSERT_TRUE(s.h.RunUntil([&] { return s.Launched() == 2; }, 60));
    s.ui()->ShowSetting();
    EXPECT_EQ(eng::Time::timeScale(), 0.f);
    EXPECT_TRUE(s.ui()->objPlayOption->activeSelf());
    eng::Vector3 p = s.ball(0)->transform()->position();
    s.h.Step(60);
    EXPECT_EQ(s.ball(0)->transform()->position(), p);
    EXPECT_EQ(s.Launched(), 2);
    s.ui()->CloseSetting();
    s.h.Step(30);
    EXPECT_NE(s.ball(0)->transform()->position(), p);
    EXPECT_EQ(s.Launched(), 4);
}

// Closing the pause panel gives aiming back only if it was open when the panel opened, whichever close.
TEST(Pause, ClosingRestoresAimingAsItWas) {
    for (bool viaOption : {false, true}) {
        PlayScene s("3");
        s.Fire(50);
        s.h.Step();
        ASSERT_FALSE(s.aimOpen());
        s.ui()->ShowSetting();
        if (viaOption)
            s.ui()->NotShowOption();
        else
            s.ui()->CloseSetting();
        EXPECT_FALSE(s.aimOpen()) << viaOption;
        EXPECT_EQ(eng::Time::timeScale(), 1.f);
        ASSERT_TRUE(s.WaitForAim());
        s.ui()->ShowSetting();
        EXPECT_FALSE(s.aimOpen());
        if (viaOption)
            s.ui()->NotShowOption();
        else
            s.ui()->CloseSetting();
        EXPECT_TRUE(s.aimOpen()) << viaOption;
    }
}

}  // namespace

namespace {

// The option button pauses and the panel's control plays on; the return button waits for the first row.
TEST(Pause, OptionButtonAndPanelControl) {
    PlayScene s("2", false);
    ASSERT_TRUE(s.h.RunUntil([&] { return s.h.Find("Witch") != nullptr; }, 300));
    EXPECT_FALSE(s.ui()->objReturnButton->GetComponent<eng::UIButton>()->isEnabled());
    ASSERT_TRUE(s.WaitForAim());
    EXPECT_TRUE(s.ui()->objReturnButton->GetComponent<eng::UIButton>()->isEnabled());
    s.h.Tap("OptionButton");
    EXPECT_EQ(eng::Time::timeScale(), 0.f);
    EXPECT_FALSE(s.aimOpen());
    s.h.Tap("PlayOption/CloseButton");
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
    EXPECT_TRUE(s.aimOpen());
}

}  // namespace

namespace {

// Pause, quit: "no" keeps the panel up and the game paused; "yes" leaves for "Main" at time scale 1 with
// nothing paid or stored. The panel's pictures follow the stored language.
TEST(Pause, QuitAsksFirstAndLeavesWithNothingPaid) {
    for (const char* language : {"ENG", "KOR"}) {
        SCOPED_TRACE(language);
        PlayScene s("3");
        UserData::set_Language(language);
        const int64_t coins = UserData::Coin();
        s.h.Tap("OptionButton");
        const bool english = std::string(language) == "ENG";
        for (const char* control : {"PlayOption/CloseButton", "PlayOption/QuitButton"}) {
            EXPECT_EQ(s.h.Find(std::string(control) + "/En") != nullptr, english) << control;
            EXPECT_EQ(s.h.Find(std::string(control) + "/Ko") != nullptr, !english) << control;
        }
        EXPECT_EQ(s.h.Find("PlayOption/PauseLabel") != nullptr, english);
        s.h.Tap("PlayOption/QuitButton");
        ASSERT_NE(s.h.Find("PlayOption/YesNoPopUp"), nullptr);
        EXPECT_FALSE(s.h.Find("PlayOption/YesNoPopUp/Message")->GetComponent<eng::UILabel>()->text().empty());
        s.h.Tap("PlayOption/YesNoPopUp/NoButton");
        EXPECT_EQ(s.h.Find("PlayOption/YesNoPopUp"), nullptr);
        EXPECT_NE(s.h.Find("PlayOption"), nullptr);
        EXPECT_EQ(eng::Time::timeScale(), 0.f);
        s.h.Tap("PlayOption/QuitButton");
        const auto loads = s.h.sceneLoads().size();
        s.h.Tap("PlayOption/YesNoPopUp/YesButton");
        s.h.Step(2);
        ASSERT_EQ(s.h.sceneLoads().size(), loads + 1);
        EXPECT_EQ(s.h.sceneLoads().back(), "Main");
        EXPECT_EQ(eng::Time::timeScale(), 1.f);
        EXPECT_EQ(UserData::Coin(), coins);
    }
}

}  // namespace
