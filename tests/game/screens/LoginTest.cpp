/*
 * Drives the title scene from start-up to the scene that follows and checks which player, language
 * and state come out of it. Each test builds its own harness, brings the game up with the fetest
 * helpers, then reads the static UserData, the object tree, the log and the list of loaded scenes.
 * Where a returning player is needed, the test saves one, settles, and starts up again in the same
 * harness, so that the cloud slot outlives the wiped preferences. The story test can also run on
 * the plain engine harness, with nothing but the start-up and main screens registered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "FrontendTestSupport.h"
#include "common/LanguageMgr.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/LocalGamesService.h"
#include "engine/services/ServicesModule.h"
#include "engine/ui/UILabel.h"
#include "save/UserData.h"
#include "scenes/CommonTemplates.h"
#include "scenes/FrontendScenes.h"
#include "tests/game/GameHarness.h"
#include "tests/game/ScreenshotSupport.h"

namespace {

using Harness = GameHarness;
using fetest::LoginOf;

// Neither lookup is checked for null, so the touch prompt must be in the scene: call it once
// StartUp has succeeded.
std::string Prompt(Harness& h) {
    return h.Find("UI Root/TouchScreen/Label")->GetComponent<eng::UILabel>()->text();
}

TEST(LoginTest, AFirstRunMakesANewPlayerInTheSystemLanguage) {
    struct Case {
        const char* system;
        const char* stored;
        bool koreanTitle;
        const char* prompt;
    } cases[] = {{"Korean", "KOR", true, "화면을 터치하세요"}, {"English", "ENG", false, "Touch the screen"}};
    // The harness is built inside the loop because the system language is one of its construction
    // options.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        Harness h{Harness::Options{.systemLanguage = c.system}};
        ASSERT_TRUE(fetest::StartUp(h));
        EXPECT_EQ(UserData::Language(), c.stored);
        EXPECT_TRUE(UserData::isJellybean());
        EXPECT_EQ(UserData::UserLevel(), 1);
        EXPECT_EQ(h.Find("UI Root/Title/KoTitle") != nullptr, c.koreanTitle);
        EXPECT_EQ(h.Find("UI Root/TouchBlock"), nullptr);
        EXPECT_EQ(Prompt(h), c.prompt);
        EXPECT_TRUE(h.HasLog("Login Language " + std::string(c.stored)));
    }
}

TEST(LoginTest, AReturningPlayerIsRestoredFromTheCloudSlot) {
    Harness h;
    fetest::NewPlayer(h);
    UserData::set_Coin(777);
    UserData::set_Language("KOR");
    // Saving and settling come before the wipe; without them the cloud slot would not hold the 777
    // coins and "KOR" expected below.
    UserData::Instance()->SaveData();
    ASSERT_TRUE(fetest::Settle(h));
    // A new phone: nothing stored here, the save waits in the cloud. The default language must not be
    // uploaded over it before it has been read.
    eng::PlayerPrefs::DeleteAll();
    ASSERT_TRUE(fetest::StartUp(h));
    // Settling again lets the work begun by the start-up finish, so a late overwrite of the
    // restored values would show in the checks.
    ASSERT_TRUE(fetest::Settle(h));
    EXPECT_EQ(UserData::Coin(), 777);
    EXPECT_EQ(UserData::Language(), "KOR");
    // isTutorial is true once the tutorial is done, so this tells the restored player from a
    // freshly made one.
    EXPECT_TRUE(UserData::Tutorial().isTutorial());
}

TEST(LoginTest, AFailedSignInGoesOnWithTheLocalState) {
    Harness h;
    fetest::NewPlayer(h);
    UserData::set_Coin(55);
    auto& local = eng::ServicesModule::Get().localGames();
    // The player is made before sign-in is set to fail, so there is a local state with 55 coins to
    // go on with.
    local.set_signInFails(true);
    h.ClearLog();
    ASSERT_TRUE(fetest::StartUp(h));
    EXPECT_TRUE(h.HasLog("OnSavedGame Login fail "));
    EXPECT_EQ(h.CountLog("going on with the local state"), 1);
    EXPECT_EQ(UserData::Coin(), 55);
    EXPECT_EQ(Prompt(h), "Touch the screen");

    // A failed read with nothing stored here keeps trying rather than making a player over the save.
    local.set_signInFails(false);
    // Sign-in works again but the read fails, and the wipe below removes the local copy: there is
    // now no source to tell whether a save exists.
    local.set_readFailure(eng::SavedGameStatus::InternalError);
    eng::PlayerPrefs::DeleteAll();
    h.ClearLog();
    // The scene is loaded directly because the checks must see Login while it is still loading.
    h.LoadScene("Login");
    h.RunFor(4);
    EXPECT_EQ(LoginOf(h)->state(), Login::State::Loading);
    EXPECT_GE(h.CountLog("trying again"), 2);
    // A first run leaves isJellybean true, so false here shows that no new player was made while
    // the read kept failing.
    EXPECT_FALSE(UserData::isJellybean());
    // The scene is not loaded again: the Login that was retrying has to reach Ready by itself once
    // the read works.
    local.set_readFailure(std::nullopt);
    ASSERT_TRUE(h.RunUntil([&] { return LoginOf(h)->state() == Login::State::Ready; }, 600));
}

TEST(LoginTest, ALanguageChangeSkipsTheCloudAndClearsTheFlag) {
    Harness h;
    fetest::NewPlayer(h);
    LanguageMgr::Instance()->bLanguageChange = true;
    h.ClearLog();
    h.LoadScene("Login");
    // Ready is expected before the test runs any time of its own, since this way into the title
    // waits for no cloud answer.
    EXPECT_EQ(LoginOf(h)->state(), Login::State::Ready);
    EXPECT_FALSE(LanguageMgr::Instance()->bLanguageChange);
    // A second passes before the log is searched, so that a sign-in begun late would be caught
    // too.
    h.RunFor(1);
    EXPECT_FALSE(h.HasLog("OnSavedGame Login"));
}

// One title card, in the player's language: on a first run, after a language change from the options (no
// cloud read), and for a returning player whose cloud copy holds the other language. Each is kept as a
// picture.
TEST(LoginTest, TheTitleCardReadsInThePlayersLanguage) {
    enum class Way { FirstRun, LanguageChange, FromTheCloud };
    // In the language-change and cloud cases the system language differs from the player's, so the
    // right card cannot come from the system setting. "cloud-ko", for instance, starts on an
    // English phone and must still end in "KOR".
    struct Case {
        const char* name;
        const char* system;
        Way way;
        const char* language;  // the player's, once known
    } cases[] = {
        {"first-run-ko", "Korean", Way::FirstRun, "KOR"},
        {"first-run-en", "English", Way::FirstRun, "ENG"},
        {"changed-to-ko", "English", Way::LanguageChange, "KOR"},
        {"changed-to-en", "Korean", Way::LanguageChange, "ENG"},
        {"cloud-ko", "English", Way::FromTheCloud, "KOR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h{Harness::Options{.systemLanguage = c.system}};
        if (c.way == Way::FirstRun) {
            ASSERT_TRUE(fetest::StartUp(h));
        } else {
            fetest::NewPlayer(h);
            UserData::set_Language(c.language);
            UserData::Instance()->SaveData();
            ASSERT_TRUE(fetest::Settle(h));
            if (c.way == Way::LanguageChange) {
                LanguageMgr::Instance()->bLanguageChange = true;
                h.LoadScene("Login");
                h.Step();
            } else {
                eng::PlayerPrefs::DeleteAll();  // a new phone: the save waits in the cloud
                ASSERT_TRUE(fetest::StartUp(h));
            }
        }
        ASSERT_EQ(UserData::Language(), c.language);
        const bool korean = std::string(c.language) == "KOR";
        // Drawing is on just for the shot; the checks after it read the object tree.
        screenshot::DrawOffscreen();
        screenshot::Shot(h, std::string("title-") + c.name);
        screenshot::DrawNothing();
        eng::GameObject* title = h.Find("UI Root/Title");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(h.Find("UI Root/Title/KoTitle") != nullptr, korean);
        EXPECT_EQ(h.Find("UI Root/Title/EnTitle") != nullptr, !korean);
        const auto faults = screenshot::TextFaults(title);
        EXPECT_TRUE(faults.empty()) << screenshot::Lines(faults);
        // A Korean card is searched for leftover English and an English card for leftover Korean;
        // an empty string means none was found.
        EXPECT_EQ(korean ? screenshot::EnglishLeft(title) : screenshot::KoreanLeft(title), "");
    }
}

TEST(LoginTest, TheTitleLeadsToMainOnceHoweverOftenItIsTapped) {
    Harness h;
    // NewPlayer leaves the harness on the title, so the taps can follow without another start-up.
    fetest::NewPlayer(h);
    h.Tap("UI Root/TouchArea");
    h.Tap("UI Root/TouchArea");
    h.RunFor(0.5f);
    ASSERT_EQ(h.sceneLoads().back(), "Main");
    // The last entry of the list would be "Main" after two loads as well, so all loads are
    // counted; each comparison adds 1 or 0.
    int mains = 0;
    for (const auto& s : h.sceneLoads())
        mains += s == "Main";
    EXPECT_EQ(mains, 1);
}

// Through the three story pictures from the title; the scene that follows depends on the build.
void StoryToTheEnd(bool withTutorial);

TEST(LoginTest, TheStoryLeadsOnWithOrWithoutATutorialScene) {
    for (bool withTutorial : {true, false}) {
        SCOPED_TRACE(withTutorial);
        StoryToTheEnd(withTutorial);
    }
}

// Runs one build from first start to the scene after the story. A failed ASSERT returns from this
// function alone, so the caller's loop still goes on to the other build.
void StoryToTheEnd(bool withTutorial) {
    // Without the game's scenes: the start-up and main screens alone.
    std::unique_ptr<eng::test::Harness> made =
        withTutorial ? std::make_unique<GameHarness>() : std::make_unique<eng::test::Harness>();
    eng::test::Harness& h = *made;
    // The plain harness brings no game scenes, so the templates and the start-up and main screens
    // have to be registered before StartUp loads one.
    if (!withTutorial) {
        RegisterCommonTemplates();
        RegisterFrontendScenes();
    }
    ASSERT_TRUE(fetest::StartUp(h));
    h.Tap("UI Root/TouchArea");
    h.Tap("UI Root/TouchArea");  // during the fade: ignored
    ASSERT_TRUE(h.RunUntil([&] { return LoginOf(h)->state() == Login::State::Story1; }, 200));
    EXPECT_EQ(h.Find("UI Root/Title"), nullptr);
    // Time runs before each tap so that the change of picture is over; on the title a tap during
    // the fade was ignored.
    h.RunFor(0.8f);
    for (const char* story : {"UI Root/Story1", "UI Root/Story2"}) {
        h.Tap(story);
        h.RunFor(1.5f);
    }
    EXPECT_EQ(LoginOf(h)->state(), Login::State::Story3);
    h.Tap("UI Root/Story3");
    // The third tap does not switch the scene at once: Login must still exist, in Leaving, and the
    // next scene is looked for only after more time has run.
    ASSERT_NE(LoginOf(h), nullptr);
    EXPECT_EQ(LoginOf(h)->state(), Login::State::Leaving);
    h.RunFor(0.5f);
    auto sounds = h.sounds();
    for (const char* voice : {"Intro_Party", "Intro_AllMine", "Intro_ByeOhMyGod"})
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), voice), 1) << voice;
    // With no tutorial scene in the build the story leads to "Main" and the tutorial counts as done.
    h.RunFor(1.0f);
    EXPECT_EQ(h.sceneLoads().back(), withTutorial ? "Tutorial" : "Main");
    EXPECT_EQ(UserData::Tutorial().isTutorial(), !withTutorial);
}

TEST(LoginTest, DeveloperHandlersWorkOnlyInADebugRun) {
    for (bool debug : {false, true}) {
        SCOPED_TRACE(debug);
        Harness h{Harness::Options{.debug = debug}};
        ASSERT_TRUE(fetest::StartUp(h));
        EXPECT_EQ(h.Find("UI Root/DebugButtons") != nullptr, debug);
        // The handlers are called directly because the buttons do not exist without debug; the
        // refusal has to come from the handlers themselves.
        LoginOf(h)->Skip();
        EXPECT_EQ(UserData::Tutorial().isTutorial(), debug);
        // Set after Skip, so the 9 coins test DeleteData alone: a debug run ends with 0, another
        // run keeps 9.
        UserData::set_Coin(9);
        LoginOf(h)->DeleteData();
        EXPECT_EQ(UserData::Coin(), debug ? 0 : 9);
    }
}

}  // namespace
