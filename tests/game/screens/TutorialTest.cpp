#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "blocks/BlockBaseCtrl.h"
#include "blocks/BlockMgr.h"
#include "blocks/ParentBlockCtrl.h"
#include "characters/CharMgr.h"
#include "characters/Skill.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Image.h"
#include "engine/ui/UIWidget.h"
#include "play/GameMgr.h"
#include "play/UIMgr.h"
#include "qa/FrontendAutoplay.h"
#include "qa/PlayAutoplay.h"
#include "save/UserData.h"
#include "screens/Tutorial.h"
#include "screens/TutorialPopUpCtrl.h"
#include "screens/Tutorial_intro.h"
#include "tests/game/GameHarness.h"
#include "tests/game/ScreenshotSupport.h"

namespace {

using TS = Tutorial::TutorialState;

// The real "Tutorial" scene of a new player.
struct TutorialScene {
    GameHarness h;
    explicit TutorialScene(const char* language = "ENG") {
        UserData::set_Language(language);
        h.LoadScene("Tutorial");
    }
    Tutorial* tutorial() const { return eng::GameObject::Find("Tutorial")->GetComponent<Tutorial>(); }
    GameMgr* gm() const { return GameMgr::Instance(); }
    bool Shown(const eng::Ref<eng::GameObject>& g) const { return g && g->activeSelf(); }
};

TEST(TutorialSteps, OnlyTheCurrentStepActsAndOnlyBeforeTheEnd) {
    struct Case {
        TS stored, asked;
        bool finished, acted;
        int after;
    } cases[] = {
        {TS::intro, TS::intro, false, true, 2},    {TS::intro, TS::touch, false, false, 1},
        {TS::Map, TS::Map, false, true, 4},        {TS::Skip, TS::intro, false, false, 7},
        {TS::intro, TS::intro, true, false, 1},    {TS::Finish, TS::Finish, false, true, 12},
        {TS::Finish, TS::Finish, true, false, 11}, {TS::end, TS::end, false, true, 13},
    };
    TutorialScene s;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.stored));
        TutorialClass t = UserData::Tutorial();
        t.bTutorial = c.finished;
        UserData::set_Tutorial(t);
        s.tutorial()->TutoState = c.stored;
        EXPECT_EQ(s.gm()->isPlayTutorial(c.asked), c.acted);
        EXPECT_EQ(static_cast<int>(s.tutorial()->TutoState), c.after);
    }
}

// The intro waits for the first rows; each guide's button hands on 0.7 s later, and a second touch in
// between fires nothing.
TEST(TutorialSteps, TheIntroComesAfterTheFirstRowsAndEachButtonHandsOnLater) {
    TutorialScene s;
    Tutorial* t = s.tutorial();
    EXPECT_EQ(t->TutoState, TS::intro);
    EXPECT_FALSE(s.Shown(t->objTutorialPopUp_1));
    ASSERT_TRUE(s.h.RunUntil([&] { return s.Shown(t->objTutorialPopUp_1); }, 600));
    EXPECT_GT(s.gm()->GameLevel, 0);
    EXPECT_EQ(t->TutoState, TS::touch);
    auto* intro = t->objTutorialPopUp_1->GetComponent<Tutorial_intro>();
    EXPECT_FALSE(intro->uiText->text().empty());
    struct Step {
        const char* button;
        eng::Ref<eng::GameObject> from, to;
        TS after;
    } steps[] = {
        {"UI Root/TutorialPopUp_1/Panel/Button", t->objTutorialPopUp_1, t->objTutorialPopUp_2, TS::Map},
        {"UI Root/TutorialPopUp_2/Panel/Button", t->objTutorialPopUp_2, t->objTuto_Map, TS::Ballthrow},
        {"UI Root/Tuto_Map/Panel/Button", t->objTuto_Map, nullptr, TS::Skillready}};
    for (const Step& st : steps) {
        SCOPED_TRACE(st.button);
        s.h.Tap(st.button);
        s.h.Tap(st.button);
        s.h.RunFor(0.5f);
        EXPECT_TRUE(s.Shown(st.from));
        s.h.RunFor(0.3f);
        EXPECT_FALSE(s.Shown(st.from));
        if (st.to) {
            EXPECT_TRUE(s.Shown(st.to));
        }
        EXPECT_EQ(t->TutoState, st.after);
    }
    // The map's button gives the aim back.
    EXPECT_TRUE(s.gm()->UIMgr()->objTouchControl->activeSelf());
}

// Leaving the tutorial by the pause panel reaches "Main" unfinished, and Main's start leads back into it; the
// game scene without the tutorial plays its turns for such a player.
TEST(TutorialSteps, QuittingLeavesItUnfinishedAndMainLeadsBackIntoIt) {
    TutorialScene s;
    s.h.Tap("OptionButton");
    s.h.Tap("PlayOption/QuitButton");
    s.h.Tap("PlayOption/YesNoPopUp/YesButton");
    s.h.Step(2);
    ASSERT_EQ(s.h.sceneLoads().back(), "Main");
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
    EXPECT_FALSE(UserData::Tutorial().isTutorial());
    s.h.RunFor(1.5f);
    s.h.Tap("UI Root/StartButton");
    ASSERT_TRUE(s.h.RunUntil([&] { return s.h.sceneLoads().back() == "Tutorial"; }, 600));

    s.h.LoadScene("Play");
    ASSERT_EQ(eng::GameObject::Find("Tutorial"), nullptr);
    ASSERT_TRUE(s.h.RunUntil([&] { return s.gm()->UIMgr()->objTouchControl->activeSelf(); }, 1200));
    EXPECT_FALSE(s.gm()->isPlayTutorial(TS::intro));
}

// The tutorial played by the QA drivers up to a moment, then by the test.
struct DrivenTutorial : TutorialScene {
    DrivenTutorial() {
        PlayAutoplay::Install();
        FrontendAutoplay::Install();
        h.engine().config().autoplay = true;
    }
    // Drives until `until` holds, checking `each` every frame; false when it never came.
    template <class Until, class Each>
    bool Drive(Until until, Each each, int frames = 60 * 240) {
        return h.RunUntil(
            [&] {
                PlayAutoplay::Tick();
                FrontendAutoplay::Tick();
                each();
                return until();
            },
            frames);
    }
    template <class Until>
    bool Drive(Until until) {
        return Drive(until, [] {});
    }
    Skill* skill() const {
        std::vector<Character*> chars = gm()->CharMgr()->GetCharacter();
        return chars.empty() ? nullptr : chars.front()->skill.get();
    }
    bool AimOpen() const { return gm()->UIMgr()->objTouchControl->activeSelf(); }
};

// While the skill step waits, the first ball's hit breaks a block of any strength and fills the skill.
TEST(TutorialSteps, InTheSkillStepOneHitBreaksAnyBlockAndChargesTheSkill) {
    DrivenTutorial s;
    Tutorial* t = s.tutorial();
    ASSERT_TRUE(s.Drive([&] { return t->TutoState == TS::Skillready && s.AimOpen(); }));
    ASSERT_NE(s.skill(), nullptr);
    ASSERT_GT(s.skill()->SkillTurn, 0);
    BlockBaseCtrl* block = nullptr;
    for (auto& row : s.gm()->BlockMgr()->BlockParent)
        for (BlockBaseCtrl* b : row->gameObject()->GetComponentsInChildren<BlockBaseCtrl>(false))
            if (!block && b->gameObject() != row->gameObject() && b->BlockHp() > 0 && !b->isBreak())
                block = b;
    ASSERT_NE(block, nullptr);
    block->set_BlockHp(500);
    block->HP_Check(s.gm()->ObjFirstDownBall());
    EXPECT_TRUE(block->isBreak());
    EXPECT_EQ(block->BlockHp(), 0);
    EXPECT_EQ(s.skill()->SkillTurn, 0);
}

// The hand shows when the skill step's button hands on, stays while the player waits, and goes with the first
// tap the character accepts; it does not come back.
TEST(TutorialSteps, TheHandPointsFromTheSkillStepUntilTheFirstAcceptedTap) {
    DrivenTutorial s;
    Tutorial* t = s.tutorial();
    ASSERT_TRUE(s.Drive([&] { return s.Shown(t->objTutorialPopUp_3); }));
    s.h.RunFor(0.5f);
    EXPECT_FALSE(s.Shown(t->objSkillHand));
    ASSERT_EQ(s.skill()->SkillTurn, 0);
    s.h.Tap("UI Root/TutorialPopUp_3/Panel/Button");
    s.h.RunFor(0.5f);
    EXPECT_FALSE(s.Shown(t->objSkillHand));
    s.h.RunFor(0.3f);
    EXPECT_TRUE(s.Shown(t->objSkillHand));
    EXPECT_FALSE(s.Shown(t->objTutorialPopUp_3));
    EXPECT_EQ(t->TutoState, TS::Skip);
    // It points down at the character from just above it, bobbing as it waits.
    const eng::Vector3 figure =
        eng::GameObject::Find("CharacterParent/CenterChar/Character")->transform()->position();
    float low = 1e9f, high = -1e9f, aside = 0;
    for (int frame = 0; frame < 120; ++frame) {
        s.h.Step();
        const eng::Vector3 hand = t->objSkillHand->transform()->position();
        aside = std::max(aside, std::fabs(hand.x - figure.x));
        low = std::min(low, hand.y - figure.y);
        high = std::max(high, hand.y - figure.y);
    }
    EXPECT_LT(aside, 1.f);
    EXPECT_GT(low, 60.f);
    EXPECT_LT(high, 180.f);
    EXPECT_GT(high - low, 10.f);
    EXPECT_TRUE(s.Shown(t->objSkillHand));
    EXPECT_FALSE(s.skill()->bSkillCurrentUse());
    s.h.Tap("UI Root/CharacterParent/CenterChar/Character");
    EXPECT_TRUE(s.skill()->bSkillCurrentUse());
    EXPECT_FALSE(s.Shown(t->objSkillHand));
    bool back = false;
    s.Drive([&] { return t->TutoState >= TS::SecondPlay; }, [&] { back = back || s.Shown(t->objSkillHand); });
    EXPECT_FALSE(back);
}

// The tutorial's game is lost at its game-over step: the results come at once, never the continue offer, and
// the tutorial ends on "Main".
TEST(TutorialSteps, TheContinueOfferNeverShowsWhileTheTutorialRuns) {
    DrivenTutorial s;
    bool offered = false, results = false;
    ASSERT_TRUE(s.Drive([&] { return s.h.sceneLoads().back() == "Main"; },
                        [&] {
                            if (eng::SceneManager::GetActiveScene().name() != "Tutorial") return;
                            GameMgr* g = GameMgr::Instance();
                            offered = offered || g->UIMgr()->ObjAdsPopUp->activeInHierarchy();
                            results = results || (g->ObjGameOver && g->ObjGameOver->activeInHierarchy());
                        }));
    EXPECT_TRUE(results);
    EXPECT_FALSE(offered);
    EXPECT_TRUE(UserData::Tutorial().isTutorial());
}

}  // namespace

namespace {

// Pixels of the guide panel's cream within the frame.
int PanelPixels(const eng::Image& img) {
    int n = 0;
    for (size_t i = 0; i + 3 < img.rgba.size(); i += 4)
        n += img.rgba[i] > 245 && img.rgba[i + 1] > 230 && img.rgba[i + 1] < 250 && img.rgba[i + 2] > 210 &&
             img.rgba[i + 2] < 235;
    return n;
}

// The last guide greets the player with its congratulation sound each time it shows, while its guide keeps
// to its own poses.
TEST(TutorialSteps, TheJellybeanGuidePlaysItsCongratulation) {
    TutorialScene s;
    Tutorial* t = s.tutorial();
    for (int shown = 1; shown <= 2; ++shown) {
        SCOPED_TRACE(shown);
        t->objTutorialPopUp_6->SetActive(true);
        s.h.Step();
        const std::vector<std::string> sounds = s.h.sounds();
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Intro_Conglatulation"), shown);
        auto* guide = t->objTutorialPopUp_6->GetComponent<TutorialPopUpCtrl>();
        ASSERT_TRUE(guide->skelAni);
        for (int track = 0; track < 3; ++track)
            if (auto entry = guide->skelAni->state().GetCurrent(track)) {
                EXPECT_NE(entry->animationName(), "Intro_Conglatulation");
            }
        EXPECT_EQ(guide->skelAni->AnimationName(), "wait");
        t->objTutorialPopUp_6->SetActive(false);
        s.h.Step();
    }
}

// The map pop-up, reached the way a player reaches it, stands between its panel and the board's first row,
// covering neither.
TEST(TutorialScreenshot, TheMapStandsClearOfThePanelAndTheFirstRow) {
    TutorialScene s;
    Tutorial* t = s.tutorial();
    ASSERT_TRUE(s.h.RunUntil([&] { return s.Shown(t->objTutorialPopUp_1); }, 600));
    for (const char* button :
         {"UI Root/TutorialPopUp_1/Panel/Button", "UI Root/TutorialPopUp_2/Panel/Button"}) {
        s.h.Tap(button);
        s.h.RunFor(0.8f);
    }
    ASSERT_TRUE(s.Shown(t->objTuto_Map));
    screenshot::DrawOffscreen();
    s.h.Step();
    ASSERT_TRUE(screenshot::Write(s.h, "guide_map_over_the_board"));
    screenshot::DrawNothing();
    eng::GameObject* map = t->objTuto_Map->transform()->Find("Map")->gameObject();
    EXPECT_GE(screenshot::Apart(map, t->objTuto_Map->transform()->Find("Panel")->gameObject()), 4);
    // The board and the interface share the design screen's units.
    const eng::UIRect frame = map->GetComponent<eng::UIWidget>()->localRect();
    const float mapTop = map->transform()->position().y + frame.yMax;
    int blocks = 0;
    for (auto* b : eng::FindObjectsOfType<BlockBaseCtrl>(false)) {
        ++blocks;
        EXPECT_GE(b->transform()->position().y - 95 / 2.f, mapTop + 4) << b->gameObject()->name();
    }
    EXPECT_GT(blocks, 0);
}

class TutorialGuideScreenshot : public ::testing::TestWithParam<const char*> {};

// Each guide pop-up over the board, drawn in each language: its panel shows, its texts are set and stand
// clear of one another and of the panel's edges.
TEST_P(TutorialGuideScreenshot, EachGuideDrawsOverTheBoard) {
    const std::string language = GetParam();
    TutorialScene s(GetParam());
    Tutorial* t = s.tutorial();
    screenshot::DrawOffscreen();
    const std::pair<const char*, eng::Ref<eng::GameObject>> popUps[] = {{"intro", t->objTutorialPopUp_1},
                                                                        {"touch", t->objTutorialPopUp_2},
                                                                        {"map", t->objTuto_Map},
                                                                        {"skill", t->objTutorialPopUp_3},
                                                                        {"skip", t->objTutorialPopUp_4},
                                                                        {"gameover", t->objTutorialPopUp_5},
                                                                        {"jellybean", t->objTutorialPopUp_6}};
    for (const auto& [name, popUp] : popUps) {
        SCOPED_TRACE(name);
        popUp->SetActive(true);
        s.h.Step(2);
        eng::Image img;
        ASSERT_TRUE(screenshot::ReadFrame(img));
        EXPECT_GT(PanelPixels(img), img.width * img.height / 8);
        eng::GameObject* button = popUp->transform()->Find("Panel/Button")->gameObject();
        for (auto* label : popUp->GetComponentsInChildren<eng::UILabel>(false))
            if (label->gameObject()->name().rfind("Text_", 0) == 0) {
                EXPECT_FALSE(label->text().empty());
                // Every paragraph at the one size, none shrunk to fit, and clear of the button.
                EXPECT_EQ(label->printedFontSize(), static_cast<float>(label->fontSize()))
                    << label->gameObject()->name() << " " << label->text();
                EXPECT_GE(screenshot::Apart(label->gameObject(), button), 8) << label->text();
            }
        const auto faults = screenshot::TextFaults(popUp.get());
        EXPECT_TRUE(faults.empty()) << screenshot::Lines(faults);
        if (language == "KOR") {
            EXPECT_EQ(screenshot::EnglishLeft(), "");
        }
        ASSERT_TRUE(screenshot::Write(s.h, std::string("guide_") + name + "_" + language));
        popUp->SetActive(false);
    }
}

INSTANTIATE_TEST_SUITE_P(Tutorial, TutorialGuideScreenshot, ::testing::Values("ENG", "KOR"));

// The skill step's hand, drawn: white, just above the tutorial's character.
TEST(TutorialScreenshot, TheHandStandsOverTheCharacter) {
    TutorialScene s;
    Tutorial* t = s.tutorial();
    s.h.RunFor(1.f);
    t->objSkillHand->SetActive(true);
    eng::Image img = screenshot::Shot(s.h, "skill_hand");
    const eng::Vector3 figure =
        eng::GameObject::Find("CharacterParent/CenterChar/Character")->transform()->localPosition() +
        eng::GameObject::Find("CharacterParent/CenterChar")->transform()->localPosition() +
        eng::GameObject::Find("CharacterParent")->transform()->localPosition();
    const int x = static_cast<int>(figure.x), y = static_cast<int>(figure.y);
    constexpr screenshot::Rgb kWhite{0xFF, 0xFF, 0xFF};
    // Between the character's top and the launch line, where only the hand is white.
    EXPECT_GT(screenshot::PixelsOf(img, kWhite, x - 50, x + 50, y + 62, y + 130), 100);
    EXPECT_EQ(screenshot::PixelsOf(img, kWhite, x + 60, x + 160, y + 62, y + 130), 0);
}

}  // namespace
