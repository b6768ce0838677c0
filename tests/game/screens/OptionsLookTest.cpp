#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrontendTestSupport.h"
#include "engine/core/Transform.h"
#include "save/UserData.h"
#include "screens/LangYesNoCtrl.h"
#include "tests/game/GameHarness.h"
#include "tests/game/ScreenshotSupport.h"

namespace {

using screenshot::PixelsOf;
using screenshot::Shot;

constexpr screenshot::Rgb kKnob{0xFF, 0xFF, 0xFF};

struct Settings {
    const char* name;
    const char* language;
    bool sfxMuted, musicMuted;
};

class OptionsLook : public ::testing::TestWithParam<Settings> {};

// The settings tab as the player left it: each switch's knob on the left while off, on the right while on,
// and every caption clear of the others and of its row's edges, in both languages.
TEST_P(OptionsLook, SwitchesShowTheirStateAndCaptionsReadClean) {
    const Settings& c = GetParam();
    GameHarness h;
    fetest::NewPlayer(h);
    UserData::set_Language(c.language);
    UserData::Instance()->SetSfxMute(c.sfxMuted);
    UserData::Instance()->SetMusicMute(c.musicMuted);
    h.LoadScene("Main");
    h.RunFor(1.5f);
    h.Tap("UI Root/Start/OptionButton");
    h.RunFor(0.3f);
    eng::Image img = Shot(h, std::string("options-switches-") + c.name);
    const eng::Transform* ui = h.Find("UI Root")->transform();
    for (auto [row, muted] : {std::pair{"SoundRow", c.sfxMuted}, std::pair{"MusicRow", c.musicMuted}}) {
        eng::GameObject* sw = h.Find(std::string("UI Root/OptionPopUp/Body/TabSetting/") + row + "/Switch");
        ASSERT_TRUE(sw) << row;
        const eng::Vector3 at = ui->InverseTransformPoint(sw->transform()->position());
        const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
        const int left = PixelsOf(img, kKnob, x - 40, x - 20, y - 8, y + 8, 8);
        const int right = PixelsOf(img, kKnob, x + 20, x + 40, y - 8, y + 8, 8);
        if (muted) {
            EXPECT_GT(left, 200) << row << ": off, its knob stands left";
            EXPECT_LT(right, 20) << row;
        } else {
            EXPECT_GT(right, 200) << row << ": on, its knob stands right";
            EXPECT_LT(left, 20) << row;
        }
    }
    const auto faults = screenshot::TextFaults(h.Find("UI Root/OptionPopUp"));
    EXPECT_TRUE(faults.empty()) << screenshot::Lines(faults);
    // The tab captions read on the light tabs as on the chosen one.
    const auto dim = screenshot::LowContrast(img, h.Find("UI Root/OptionPopUp/TabBar"), 3);
    EXPECT_TRUE(dim.empty()) << screenshot::Lines(dim);
    if (std::string(c.language) == "KOR") {
        EXPECT_EQ(screenshot::EnglishLeft(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Options, OptionsLook,
                         ::testing::Values(Settings{"sound-off-en", "ENG", true, false},
                                           Settings{"music-off-ko", "KOR", false, true},
                                           Settings{"both-off-en", "ENG", true, true},
                                           Settings{"both-on-ko", "KOR", false, false}),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (ch == '-') ch = '_';
                             return n;
                         });

class LanguageQuestion : public ::testing::TestWithParam<const char*> {};

// The question before a language change reads whole, in the language of the moment, of the other one.
TEST_P(LanguageQuestion, AsksInThePlayersLanguage) {
    const bool korean = std::string(GetParam()) == "KOR";
    GameHarness h;
    fetest::NewPlayer(h);
    UserData::set_Language(GetParam());
    h.LoadScene("Main");
    h.RunFor(1.5f);
    h.Tap("UI Root/Start/OptionButton");
    h.Tap("UI Root/OptionPopUp/Body/TabSetting/LanguageRow/LanguageButton");
    h.Tap(std::string("UI Root/OptionPopUp/LanguagePopUp/") + (korean ? "English" : "Korean"));
    h.RunFor(0.3f);
    eng::GameObject* ask = h.Find("UI Root/OptionPopUp/LangYesNoPopUp");
    ASSERT_TRUE(ask);
    Shot(h, std::string("language-question-") + (korean ? "ko" : "en"));
    EXPECT_EQ(ask->GetComponent<LangYesNoCtrl>()->LabelQuestion->text(),
              korean ? "정말 영어로 변경하시겠습니까?" : "Do you really want to change to Korean?");
    const auto faults = screenshot::TextFaults(ask);
    EXPECT_TRUE(faults.empty()) << screenshot::Lines(faults);
    EXPECT_EQ(korean ? screenshot::EnglishLeft(ask) : screenshot::KoreanLeft(ask), "");
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageQuestion, ::testing::Values("KOR", "ENG"));

}  // namespace
