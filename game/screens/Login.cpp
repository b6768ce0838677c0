/*
 * Runs the start-up screen as a small state machine. Awake loads the tables and the save, then
 * either makes the screen ready at once or starts a cloud read with a watcher beside it;
 * TouchActive is where the waiting ends. From there a tap fades to "Main" if the tutorial is done,
 * or else through three story pictures towards "Tutorial". Each tap handler checks state_ for its
 * own turn and fading_ for a running fade before it acts.
 */
#include "screens/Login.h"

#include "common/LanguageMgr.h"
#include "common/PlayGSMgr.h"
#include "common/SoundMgr.h"
#include "data/DataMgr.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/UIWidget.h"
#include "rewards/InAppPurchaser.h"
#include "save/UserData.h"
#include "save/UserDataCloud.h"

namespace {
void SetAlpha(eng::GameObject* go, float a) {
    if (!go) return;
    for (auto* w : go->GetComponents<eng::UIWidget>())
        w->set_alpha(a);
}
void Show(eng::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

// Without an engine there is no config to ask, so the answer is no.
bool Login::DebugAllowed() {
    if (!eng::Engine::Exists()) return false;
    const auto& c = eng::Engine::Get().config();
    return c.debug || c.autoplay;
}

void Login::Awake() {
    Show(objDebugButtons, DebugAllowed());
    if (!DataMgr::Instance()->LoadData()) return;  // the engine stops with the table's message
    UserData::Instance()->init();
    UserData::Instance()->LoadData();
    // A profile cut short (by a kill in an older build) gets its missing values before anything reads them.
    UserData::RepairProfile();
    // Found now, before anything pays on a value read as its default.
    UserData::FindUnreadable();
    SoundMgr::Instance()->playBGIntro();

    // The language is settled before the title, because the title card is chosen by it.
    LanguageMgr::StoreDefaultLanguage();
    ShowTitle();

    // The yes button of the language question sets this and loads the scene again. The cloud read
    // is skipped then, and the flag is cleared so that a later start reads the cloud as usual.
    if (LanguageMgr::Instance()->bLanguageChange) {
        LanguageMgr::Instance()->bLanguageChange = false;
        TouchActive();
        return;
    }
    if (labelTouchScreen)
        LanguageMgr::Instance()->GetLanguage("Data_Loading", labelTouchScreen,
                                             LanguageMgr::typeFont::typeFontNomal);
    // Without the cloud the local state decides: one that exists is ready at once, otherwise a new
    // player is created.
    if (!PlayGSMgr::isJenkins()) {
        PlayGSMgr::Instance()->Login();
        StartCloudRead();
    } else if (UserData::isJellybean()) {
        TouchActive();
    } else {
        UserData::CreateUserData();
    }
}

// One title card, in the player's language.
void Login::ShowTitle() {
    LanguageMgr::Instance()->EnableObject(objEnTitle, objKoTitle);
}

void Login::StartCloudRead() {
    // The read is asked for before the watcher starts, because the watcher takes reading() being
    // false as the end of it.
    PlayGSMgr::LoadFromCloud();
    StartCoroutine(WatchCloudRead());
}

// A refused sign-in or a failed read ends without a word to this screen; without this the loading text
// would stay for ever.
eng::Routine Login::WatchCloudRead() {
    co_await eng::WaitUntil{[] { return !UserDataCloud::Instance()->reading(); }};
    // Only TouchActive moves the state out of Loading, so any other state means the waiting is
    // already over.
    if (state_ != State::Loading) co_return;
    if (UserData::isJellybean()) {
        eng::Debug::LogWarning("Login: the cloud save could not be read; going on with the local state");
        TouchActive();
        co_return;
    }
    // Nothing here to go on with, and a new player made now would be uploaded over a save that could not
    // be read: try the read again.
    eng::Debug::LogWarning(
        "Login: the cloud save could not be read and there is no local state; trying again");
    co_await eng::WaitForSeconds{kRetryRead};
    // TouchActive may have run during the 3 seconds, so the state is checked again. Each retry
    // starts a new watcher and this one ends.
    if (state_ == State::Loading) StartCloudRead();
}

void Login::TouchActive() {
    eng::Debug::Log("Login Language " + UserData::Language());
    // Only Loading moves on. A late call during the story or while leaving must not put the state
    // back to Ready, or the picture's own button would stop working.
    if (state_ == State::Loading) state_ = State::Ready;
    if (UserData::isJellybean()) UserData::AddMissingStageModes();
    // The saved state is settled now, so a purchase delivered at once lands on the right one.
    InAppPurchaser::Instance()->InitializePurchasing();
    if (objTouch && objTouch->activeSelf()) objTouch->SetActive(false);
    // The cloud copy read meanwhile may hold another language.
    ShowTitle();
    if (labelTouchScreen)
        LanguageMgr::Instance()->GetLanguage("Intro_TouchScreen_Text", labelTouchScreen,
                                             LanguageMgr::typeFont::typeFontNomal);
}

void Login::GoMainScene() {
    if (state_ != State::Ready || fading_) return;
    SoundMgr::Instance()->PlaySfxSound(SoundMgr::eSound::Button_SceneSwitch);
    if (UserData::Tutorial().isTutorial()) {
        state_ = State::Leaving;
        StartCoroutine(ShortFadeTo("Main"));
        return;
    }
    // StoryFade changes state_ only near its end, so until then fading_ is what keeps a second tap
    // from starting another fade.
    Show(objLogin, false);
    StartCoroutine(StoryFade(State::Story1));
}

void Login::PushStory_1() {
    if (state_ != State::Story1 || fading_) return;
    SoundMgr::Instance()->PlaySfxSound(SoundMgr::eSound::Button_SceneSwitch);
    Show(objStory1, false);
    StartCoroutine(StoryFade(State::Story2));
}

void Login::PushStory_2() {
    if (state_ != State::Story2 || fading_) return;
    SoundMgr::Instance()->PlaySfxSound(SoundMgr::eSound::Button_SceneSwitch);
    Show(objStory2, false);
    StartCoroutine(StoryFade(State::Story3));
}

void Login::PushStory_3() {
    if (state_ != State::Story3 || fading_) return;
    SoundMgr::Instance()->PlaySfxSound(SoundMgr::eSound::Button_SceneSwitch);
    Show(objStory3, false);
    // No tap handler accepts Leaving, so later taps are dropped until the scene changes.
    state_ = State::Leaving;
    if (!eng::SceneManager::IsRegistered("Tutorial")) {
        // A build without the tutorial must not strand a new player after the story.
        eng::Debug::LogWarning("No tutorial in this build: the tutorial is marked done");
        // Tutorial() is held as a copy here, so the change counts only once set_Tutorial has
        // stored it.
        TutorialClass t = UserData::Tutorial();
        t.Skip();
        UserData::set_Tutorial(t);
        SaveData();
        StartCoroutine(ShortFadeTo("Main"));
        return;
    }
    StartCoroutine(ShortFadeTo("Tutorial"));
}

eng::GameObject* Login::StoryPicture(State s) const {
    switch (s) {
        case State::Story1:
            return objStory1;
        case State::Story2:
            return objStory2;
        case State::Story3:
            return objStory3;
        default:
            return nullptr;
    }
}

// The scene name is taken by value, since the coroutine still needs it after the wait, when a
// caller's temporary is gone. fading_ stays true because this screen is being left.
eng::Routine Login::ShortFadeTo(std::string scene) {
    fading_ = true;
    Show(objSprite, true);
    SetAlpha(objSprite, 0);
    // A tap is accepted while the second cover of StoryFade is still clearing, so that cover is
    // put away before the new fade begins.
    Show(objSprite_Out, false);
    if (objSprite) eng::TweenAlpha::Begin(objSprite, kShortFade, 1);
    co_await eng::WaitForSeconds{kShortFade};
    eng::SceneManager::LoadSceneAsync(scene);
}

// Works with two covers. objSprite goes from clear to full in 0.7 seconds, then objSprite_Out
// takes its place at full alpha and clears in another 0.7. The pictures change at the moment of
// the swap, behind a full cover. Taps count again from the swap on, not from the end of the
// clearing.
eng::Routine Login::StoryFade(State next) {
    fading_ = true;
    Show(objSprite, true);
    SetAlpha(objSprite, 0);
    Show(objSprite_Out, false);
    if (objSprite) eng::TweenAlpha::Begin(objSprite, kStoryFade, 1);
    co_await eng::WaitForSeconds{kStoryFade};
    Show(objSprite, false);
    Show(objSprite_Out, true);
    SetAlpha(objSprite_Out, 1);
    if (objSprite_Out) eng::TweenAlpha::Begin(objSprite_Out, kStoryFade, 0);
    // Everything but Story1 and Story2 gets the third voice, so only story states may be passed
    // in.
    SoundMgr::eSound voice = next == State::Story1   ? SoundMgr::eSound::Intro_Party
                             : next == State::Story2 ? SoundMgr::eSound::Intro_AllMine
                                                     : SoundMgr::eSound::Intro_ByeOhMyGod;
    SoundMgr::Instance()->PlaySfxSound(voice);
    Show(StoryPicture(next), true);
    state_ = next;
    fading_ = false;
}

// --- developer handlers ---

void Login::ResetTuto() {
    if (!DebugAllowed()) return;
    TutorialClass t = UserData::Tutorial();
    t.Reset();
    UserData::set_Tutorial(t);
    SaveData();
}

void Login::Skip() {
    if (!DebugAllowed()) return;
    TutorialClass t = UserData::Tutorial();
    t.Skip();
    UserData::set_Tutorial(t);
    SaveData();
}

void Login::ResetIngameBox() {
    if (!DebugAllowed()) return;
    InGameBoxDescribe box = UserData::IngameBox();
    box.reset();
    UserData::set_IngameBox(box);
    SaveData();
}

void Login::SaveData() {
    if (!DebugAllowed()) return;
    if (!PlayGSMgr::isJenkins()) PlayGSMgr::SaveToCloud(UserData::kSlotName);
}

// Removes all local preferences, not just the profile. state_ is left alone, so the screen itself
// goes on as before.
void Login::DeleteData() {
    if (!DebugAllowed()) return;
    eng::PlayerPrefs::DeleteAll();
    if (!PlayGSMgr::isJenkins()) PlayGSMgr::DeleteGameData(UserData::kSlotName);
}

void Login::LoadData() {
    if (!DebugAllowed()) return;
    // No watcher is started here, unlike in StartCloudRead, so a failed read is not tried again.
    PlayGSMgr::LoadFromCloud();
}

void Login::LoadCharlist() {
    if (!DebugAllowed()) return;
    for (const UserChar& c : UserData::CharList().ListChar)
        eng::Debug::Log("LoadCharlist " + std::to_string(c.char_id()) + " " + c.strCharType + " level " +
                        std::to_string(c.CharLevel));
}
