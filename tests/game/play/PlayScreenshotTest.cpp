#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../EndTestSupport.h"
#include "characters/Skill.h"
#include "engine/render/Image.h"
#include "engine/ui/UILabel.h"
#include "play/GameMgr.h"
#include "play/IngameBoxBase.h"
#include "play/PlayOptionCtrl.h"
#include "play/UIMgr.h"
#include "save/UserData.h"
#include "tests/game/GameHarness.h"
#include "tests/game/ScreenshotSupport.h"

namespace {

using screenshot::PixelsOf;
using screenshot::Rgb;
using screenshot::Shot;

bool AnyTextEmpty(eng::GameObject* root, const char* prefix) {
    for (auto* l : root->GetComponentsInChildren<eng::UILabel>(false))
        if (l->gameObject()->name().rfind(prefix, 0) == 0 && l->text().empty()) return true;
    return false;
}

// Pixels of the box (design screen, y up from the centre) that differ between two pictures of one size.
int Changed(const eng::Image& a, const eng::Image& b, int x0, int x1, int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const int sx = x * a.width / 720 + a.width / 2, sy = a.height / 2 - y * a.height / 1280;
            const size_t i = (static_cast<size_t>(sy) * a.width + sx) * 4;
            bool same = true;
            for (size_t c = 0; c < 3; ++c)
                same = same && std::abs(a.rgba[i + c] - b.rgba[i + c]) < 12;
            n += !same;
        }
    return n;
}

constexpr Rgb kGuideCream{0xFF, 0xF3, 0xE0};
constexpr Rgb kPopUp{0x4E, 0x3D, 0x63};
constexpr Rgb kTuningBody{0x20, 0x2A, 0x36};
constexpr Rgb kField{0xF4, 0xF7, 0xFA};

TEST(PlayScreenshot, AnInfoBoxOverTheBoard) {
    endtest::EndScene s;
    UserData::set_Language("ENG");
    s.Start();
    eng::GameObject* box = s.ui()->ingameBox[0]->gameObject();
    box->SetActive(true);
    s.h.Step(2);
    eng::Image img = Shot(s.h, "info_box");
    EXPECT_GT(PixelsOf(img, kGuideCream), img.width * img.height / 8);
    EXPECT_FALSE(AnyTextEmpty(box, "Text_"));
}

TEST(PlayScreenshot, ThePausePanelWithItsQuitQuestion) {
    endtest::EndScene s;
    UserData::set_Language("ENG");
    s.Start();
    s.h.Tap("OptionButton");
    s.h.Tap("PlayOption/QuitButton");
    eng::GameObject* question = s.ui()->objPlayOption->GetComponent<PlayOptionCtrl>()->objYesNoPopUp.get();
    ASSERT_TRUE(question->activeInHierarchy());
    eng::Image img = Shot(s.h, "pause_question");
    // The pause panel's body shows around the question's.
    EXPECT_GT(PixelsOf(img, kPopUp), 520 * 300 * img.width / 720 * img.height / 1280 / 2);
    const auto* message = question->transform()->Find("Message")->gameObject()->GetComponent<eng::UILabel>();
    EXPECT_FALSE(message->text().empty());
    EXPECT_GE(screenshot::Contrast(img, *message), 4.5) << "the question reads on its pop-up";
}

// The corner buttons' white captions read on their yellow, in both languages.
TEST(PlayScreenshot, TheCornerButtonsCaptionsRead) {
    for (const char* language : {"ENG", "KOR"}) {
        endtest::EndScene s;
        UserData::set_Language(language);
        s.Start();
        const eng::Image img = Shot(s.h, std::string("corner_buttons_") + language);
        screenshot::DrawNothing();
        for (const char* button : {"UI Root/ReturnButton", "UI Root/OptionButton"}) {
            eng::GameObject* b = s.h.Find(button);
            ASSERT_TRUE(b) << button;
            const auto dim = screenshot::LowContrast(img, b, 3);
            EXPECT_TRUE(dim.empty()) << language << " " << button << screenshot::Lines(dim);
        }
    }
}

TEST(PlayScreenshot, TheTuningPanelOfADebugRun) {
    endtest::EndScene s;
    s.h.engine().config().debug = true;
    s.SetDeck(endtest::Deck({2, 5, 0, 0}));
    s.Start();
    eng::test::Harness& h = s.h;
    h.Tap("UI Root/TestPageButton");
    eng::Image img = Shot(h, "tuning_panel");
    EXPECT_GT(PixelsOf(img, kTuningBody), img.width * img.height / 3);
    // Seven value fields and four level fields.
    EXPECT_GT(PixelsOf(img, kField), 7 * 180 * 40 * img.width / 720 * img.height / 1280);
}

// A skill's cut-in and flash come and go: after the use the board looks as it did before it.
TEST(PlayScreenshot, TheBoardAfterASkillLooksAsBefore) {
    endtest::EndScene s;
    UserData::set_Language("ENG");
    s.SetDeck(endtest::Deck({2, 0, 0, 0}));
    s.Start();
    Skill* k = s.chars().at(0)->skill.get();
    // A cookie that makes no ball: nothing on the board changes with its use.
    k->SkillLevelData = 0;
    eng::Image before = Shot(s.h, "skill_before");
    screenshot::DrawNothing();
    k->MinusSkillTurn(100);
    s.h.Tap("CharacterParent/OneChar/Character");
    s.h.Step();
    ASSERT_TRUE(k->bSkillCurrentUse());
    ASSERT_TRUE(s.h.RunUntil([&] { return !k->bSkillCurrentUse() && !k->objskillText; }, 600));
    s.h.RunFor(0.5f);
    eng::Image after = Shot(s.h, "skill_after");
    ASSERT_EQ(before.width, after.width);
    ASSERT_EQ(before.height, after.height);
    // The board between the score bar and the deck row.
    constexpr int kBox = 700 * 760;
    EXPECT_LT(Changed(before, after, -350, 350, -380, 380), kBox / 100);
}

// A game started with nothing stored yet (a run that begins at the game) reads in the phone's language, the
// quit question included; each is kept as a picture.
class FreshStart : public ::testing::TestWithParam<const char*> {};

TEST_P(FreshStart, ReadsInThePhonesLanguage) {
    const bool korean = std::string(GetParam()) == "Korean";
    GameHarness h{GameHarness::Options{.systemLanguage = GetParam()}};
    h.LoadScene("Play");
    ASSERT_TRUE(h.RunUntil(
        [] {
            auto* gm = eng::GameObject::Find("GameMgr");
            return gm && gm->GetComponent<GameMgr>()->UIMgr()->objTouchControl->activeSelf();
        },
        1200));
    EXPECT_EQ(UserData::Language(), korean ? "KOR" : "ENG");
    const std::string name = std::string("fresh-start-") + (korean ? "ko" : "en");
    Shot(h, name);
    EXPECT_EQ(korean ? screenshot::EnglishLeft() : screenshot::KoreanLeft(), "");
    h.Tap("OptionButton");
    h.Tap("PlayOption/QuitButton");
    eng::GameObject* question = h.Find("PlayOption/YesNoPopUp");
    ASSERT_NE(question, nullptr);
    Shot(h, name + "-quit");
    EXPECT_FALSE(
        question->transform()->Find("Message")->gameObject()->GetComponent<eng::UILabel>()->text().empty());
    EXPECT_EQ(korean ? screenshot::EnglishLeft() : screenshot::KoreanLeft(), "");
    const auto faults = screenshot::TextFaults(question);
    EXPECT_TRUE(faults.empty()) << screenshot::Lines(faults);
}

INSTANTIATE_TEST_SUITE_P(Phones, FreshStart, ::testing::Values("Korean", "English"));

}  // namespace
