/*
 * Exercises the event-code, friend-code and social-page tabs of the options panel, from typed code
 * or tapped button to toast, reward and save. Tabs is the shared driver: it makes a settled
 * player, opens the panel and offers helpers that submit a code and return the toast it brought.
 * Tests show a tab before using it, since showing a tab resets its field and captions. Rewards are
 * checked in UserData and in the "Grant" log lines, and saves by how much their log count grows.
 * The last tests draw the tabs and toasts and check their texts.
 */
#include <gtest/gtest.h>

#include <string>

#include "FrontendTestSupport.h"
#include "common/CashGoldMgr.h"
#include "common/LanguageMgr.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "rewards/PrizeBox_Base.h"
#include "rewards/StoreBoxPopUp.h"
#include "screens/TabEventCtrl.h"
#include "screens/TabFaceCtrl.h"
#include "screens/TabRecomCtrl.h"
#include "tests/game/GameHarness.h"
#include "tests/game/ScreenshotSupport.h"

namespace {

using Harness = GameHarness;

// The tabs' toasts in an English game.
constexpr const char* kWrong = "That code is not right.";
constexpr const char* kUsed = "This code has already been used.";
constexpr const char* kGold = "You got gold!";
constexpr const char* kCash = "You got jelly beans!";
constexpr const char* kAllGiven = "You have already received the reward.";
constexpr const char* kEntered = "Code entered!";

// The options panel of the main screen of a settled new player, opened on its menu.
struct Tabs {
    // Declared first so that it is destroyed last: the three references below point into its
    // scene.
    Harness h;
    eng::Ref<TabEventCtrl> event;
    eng::Ref<TabRecomCtrl> recom;
    eng::Ref<TabFaceCtrl> face;

    // The language is stored before the scene loads, so the captions come up in it. All three tabs
    // are looked up here, though the panel shows one at a time.
    explicit Tabs(const char* language = "ENG") {
        fetest::NewPlayer(h);
        UserData::set_Language(language);
        h.LoadScene("Main");
        h.RunFor(1.5f);
        h.Tap("UI Root/Start/OptionButton");
        event = On<TabEventCtrl>("TabEvent");
        recom = On<TabRecomCtrl>("TabRecom");
        face = On<TabFaceCtrl>("TabFace");
    }
    // Reaches the tab from the panel's transform, because a transform's Find also returns children
    // that are switched off, while the harness's Find needs the panel itself to be shown. A
    // missing panel or tab gives null.
    template <class T>
    T* On(const char* tab) {
        eng::GameObject* panel = h.Find("UI Root/OptionPopUp");
        eng::Transform* t = panel ? panel->transform()->Find(std::string("Body/") + tab) : nullptr;
        return t ? t->gameObject()->GetComponent<T>() : nullptr;
    }
    // Shows one tab by its toggle in the panel's tab bar.
    void Show(eng::Component* tab) {
        // Any component other than the friend or social tab falls through to "Tab4", the event
        // tab.
        const char* toggle = tab == recom.get() ? "Tab2" : tab == face.get() ? "Tab3" : "Tab4";
        h.Tap(std::string("UI Root/OptionPopUp/TabBar/") + toggle);
        h.Step();
    }
    void Close() { h.Tap("UI Root/OptionPopUp/CloseButton"); }
    // The first non-empty label of the toast. An empty result means there is no toast or it has no
    // text, which is how the tests check that a code was taken silently.
    std::string Toast() const {
        eng::GameObject* t = h.Find("UIMessagePopUp");
        if (!t) return "";
        for (auto* l : t->GetComponentsInChildren<eng::UILabel>(false))
            if (!l->text().empty()) return l->text();
        return "";
    }
    // Types the code and submits it; returns the toast it brought.
    std::string Submit(eng::UIInput* input, const std::string& button, const std::string& code) {
        // Old toasts are removed first, or a second identical answer could not be told from the
        // one before. The removal must be immediate: with a delayed one Find would keep returning
        // the same object and the loop would not end.
        for (eng::GameObject* old = h.Find("UIMessagePopUp"); old; old = h.Find("UIMessagePopUp"))
            eng::DestroyImmediate(old);
        input->set_value(code);
        h.Tap(button);
        h.Step();
        return Toast();
    }
    std::string SubmitEvent(const std::string& code) {
        return Submit(event->inputCode.get(), "UI Root/OptionPopUp/Body/TabEvent/SummitButton", code);
    }
    std::string SubmitFriend(const std::string& code) {
        return Submit(recom->InputFriendID.get(), "UI Root/OptionPopUp/Body/TabRecom/SummitButton", code);
    }
    // Counts log lines, so ClearLog resets it; tests compare it with an earlier count. The two
    // blanks at the end belong to the logged text.
    int Saves() const { return h.CountLog("OnSavedGame Save success  "); }
};

// The states are asked from owned down to locked and the first match wins; a character in none of
// them gives an empty string.
std::string State(const std::string& key) {
    UserData* u = UserData::Instance();
    const int32_t id = u->FindCharID(key);
    if (u->isGetCharacters(id)) return UserChar::stGet;
    if (u->isUnLockCharacters(id)) return UserChar::stUnLock;
    if (u->isLockCharacters(id)) return UserChar::stLock;
    return "";
}

// Looks the key up in the language set at the time of the call. A key without a text reads as
// empty.
std::string Text(const char* key) {
    return LanguageMgr::Instance()->GetLanguage(key).value_or("");
}

TEST(EventCodeTab, ShowingItClearsTheCodeAndTakesItsCaptions) {
    Tabs s;
    // The field is filled while the tab is still hidden, so it is the showing that has to empty
    // it.
    s.event->inputCode->set_value("OLD");
    s.Show(s.event.get());
    EXPECT_EQ(s.event->inputCode->value(), "");
    EXPECT_EQ(s.event->uiTitle->text(), Text("OptionCodeEvent_Text1"));
    EXPECT_EQ(s.event->EventText->text(), Text("OptionCodeEvent_Text2"));
    EXPECT_EQ(s.event->Summit->text(), Text("OptionCodeEvent_Text3"));
    EXPECT_EQ(s.event->inputCode->characterLimit, 20);
}

// Each code gives once; the case rule is the row's lower or upper form, the blanks around are dropped.
TEST(EventCodeTab, CodesByTheTable) {
    Tabs s;
    s.Show(s.event.get());
    const int64_t coins = UserData::Coin();
    // The cases run in order on one player, and coinsAfter is the total gained so far, not the
    // gain of the row: it stays at 1000 once the code has paid. "SweetStart" fails because mixed
    // case is neither the upper nor the lower form.
    struct Case {
        const char* code;
        std::string toast;
        int64_t coinsAfter;
    } cases[] = {
        {"WRONG", kWrong, 0},          {"SweetStart", kWrong, 0},   {"", kWrong, 0},
        {" SWEETSTART ", kGold, 1000}, {"SWEETSTART", kUsed, 1000}, {"sweetstart", kUsed, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(s.SubmitEvent(c.code), c.toast);
        EXPECT_EQ(UserData::Coin(), coins + c.coinsAfter);
    }
    // The lower-case form of a row matches too.
    EXPECT_EQ(s.SubmitEvent("jellygift"), kCash);
    // One line per code that paid.
    EXPECT_EQ(s.h.CountLog("Grant event code "), 2);
    EXPECT_EQ(s.h.CountLog("Grant event code SWEETSTART: coins +1000"), 1);
    EXPECT_EQ(s.h.CountLog("Grant event code JELLYGIFT: jellybeans +50"), 1);
}

TEST(EventCodeTab, ACoinCodeIsSavedAndStaysUsedAfterTheCloudCopyIsReadAgain) {
    Tabs s;
    s.Show(s.event.get());
    const int64_t coins = UserData::Coin();
    // Saves still under way are finished before counting, so the difference below belongs to the
    // code alone.
    ASSERT_TRUE(fetest::Settle(s.h));
    const int saves = s.Saves();
    EXPECT_EQ(s.SubmitEvent("SWEETSTART"), kGold);
    ASSERT_TRUE(fetest::Settle(s.h));
    EXPECT_EQ(s.Saves(), saves + 1);
    // A relaunch reads the cloud copy over the local state.
    ASSERT_TRUE(fetest::StartUp(s.h));
    ASSERT_TRUE(fetest::Settle(s.h));
    EXPECT_EQ(UserData::Coin(), coins + 1000);
    // Asserted first because the next line reads through the optional.
    ASSERT_TRUE(UserData::Instance()->GetUserMyEvent("SWEETSTART").has_value());
    EXPECT_TRUE(UserData::Instance()->GetUserMyEvent("SWEETSTART")->bFinish);
}

TEST(EventCodeTab, AJellybeanCodeRedrawsTheBarAndSaves) {
    Tabs s;
    s.Show(s.event.get());
    const int64_t beans = UserData::JellyBean();
    ASSERT_TRUE(fetest::Settle(s.h));
    const int saves = s.Saves();
    EXPECT_EQ(s.SubmitEvent("JELLYGIFT"), kCash);
    EXPECT_EQ(UserData::JellyBean(), beans + 50);
    // The label is compared after 1.5 s, which gives the bar time to reach the new amount.
    s.h.RunFor(1.5f);
    EXPECT_EQ(s.event->cashgoldMgr->CashLabel->text(), std::to_string(beans + 50));
    ASSERT_TRUE(fetest::Settle(s.h));
    EXPECT_EQ(s.Saves(), saves + 1);
}

// A box code prepares the box pop-up and fires it; the code is marked used in the box's own write, so that
// it pays once.
TEST(EventCodeTab, ABoxCodeOpensItsBoxAndIsUsedWithIt) {
    struct Case {
        const char* code;
        const char *box, *opening, *stop;
    } cases[] = {{"SILVERTREAT", "ingame_Silverbox", "silver_box", "silver_box_stop"},
                 {"goldtreat", "ingame_Goldbox", "gold_box", "gold_box_stop"},
                 {"RAINBOWTREAT", "ingame_Rainbowbox", "rainbow_box", "rainbow_box_stop"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // A new player for each case, so every box opens from the same starting state.
        Tabs s;
        s.Show(s.event.get());
        StoreBoxPopUp* pop = s.event->objBoxPopUp.get();
        ASSERT_NE(pop, nullptr);
        s.h.ClearLog();
        // A box code brings no toast; the pop-up is the answer.
        EXPECT_EQ(s.SubmitEvent(c.code), "");
        EXPECT_TRUE(pop->gameObject()->activeInHierarchy());
        EXPECT_EQ(pop->prizebox->strBoxName, c.box);
        EXPECT_EQ(pop->strBoxAnimation, c.opening);
        EXPECT_EQ(pop->strBoxStopAnimation, c.stop);
        // The box pays some time after the code was submitted, so the test waits for its log line
        // before it looks at the used mark.
        ASSERT_TRUE(s.h.RunUntil([&] { return s.h.HasLog(std::string("Grant ") + c.box); }, 120));
        // "goldtreat" is typed in lower case, so this lookup must accept that form as well.
        EXPECT_TRUE(UserData::Instance()->GetUserMyEvent(c.code)->bFinish);
        // Once more, from the tab under the pop-up.
        s.event->inputCode->set_value(c.code);
        // Called directly because the open pop-up lies over the tab's button. The first submission
        // left no toast, so the one found here is new.
        s.event->SummitEventCode();
        EXPECT_EQ(s.Toast(), kUsed);
    }
}

// Without a box pop-up a box code is not used up: it still pays once the pop-up is there.
TEST(EventCodeTab, ABoxCodeWithoutABoxPopUpStaysUnused) {
    Tabs s;
    s.Show(s.event.get());
    // The tab loses its pop-up reference; the code must then be logged once and keep bFinish
    // false.
    s.event->objBoxPopUp = nullptr;
    s.h.ClearLog();
    EXPECT_EQ(s.SubmitEvent("SILVERTREAT"), "");
    EXPECT_EQ(s.h.CountLog("SILVERTREAT"), 1);
    EXPECT_FALSE(UserData::Instance()->GetUserMyEvent("SILVERTREAT")->bFinish);
}

TEST(EventCodeTab, ARowWithoutARewardIsAcceptedSilentlyAndNotMarked) {
    Tabs s;
    ::cEvent record = UserData::Event();
    UserMyEvent empty;
    empty.eventcode.code = "NOTHING";
    // With all five amounts at -1 the row matches a typed code but has nothing to give.
    empty.eventcode.gold = empty.eventcode.cash = empty.eventcode.silverbox = -1;
    empty.eventcode.goldbox = empty.eventcode.rainbowbox = -1;
    record.UserEventCode.push_back(empty);
    UserData::set_Event(record);
    s.Show(s.event.get());
    const int64_t coins = UserData::Coin();
    EXPECT_EQ(s.SubmitEvent("NOTHING"), "");
    EXPECT_EQ(UserData::Coin(), coins);
    EXPECT_FALSE(UserData::Instance()->GetUserMyEvent("NOTHING")->bFinish);
}

TEST(FriendCodeTab, ShowsTheOwnCodeAndTheCountEntered) {
    Tabs s;
    ::cEvent record = UserData::Event();
    // Two of the three places are filled, so the bar must stand at 2/3 and the label at "2".
    record.strThreeFriend = {"K9T9NDGD", "NT3UEV7P", std::nullopt};
    UserData::set_Event(record);
    s.Show(s.recom.get());
    EXPECT_EQ(s.recom->LabelYourID->text(), UserData::MyID());
    EXPECT_FALSE(UserData::MyID().empty());
    EXPECT_FLOAT_EQ(s.recom->progressBar->value(), 2.f / 3.f);
    EXPECT_EQ(s.recom->LabelCurrentCode->text(), "2");
    EXPECT_EQ(s.recom->LabelDescribe->text(), Text("OptionFriend_Text3_1"));
    EXPECT_EQ(s.recom->LabelYourID_text->text(), Text("OptionFriend_Text1"));
}

TEST(FriendCodeTab, CodesInOrder) {
    Tabs s;
    s.Show(s.recom.get());
    ASSERT_EQ(State(TabRecomCtrl::kRewardChar), UserChar::stLock);
    const std::string own = UserData::MyID();
    std::string others[4];
    // The player's own ID may be one of these codes, so five are offered and the first four that
    // differ are kept. If the third were the player's own, the first, second, fourth and fifth
    // would be used; if none is, the fifth is left out by the n < 4 test, which also guards the
    // array.
    int n = 0;
    for (const char* code : {"K9T9NDGD", "NT3UEV7P", "A5SSDF5S", "Y7WHLY7X", "EQWCM2NE"})
        if (code != own && n < 4) others[n++] = code;
    // The own code and an unknown one get the same answer, and neither takes up one of the three
    // places.
    EXPECT_EQ(s.SubmitFriend(own), Text("OptionFriend_Text3_4"));
    EXPECT_EQ(s.SubmitFriend("NOTACODE"), Text("OptionFriend_Text3_4"));
    EXPECT_EQ(UserData::Instance()->GetThreeFriend(), 0);
    ASSERT_TRUE(fetest::Settle(s.h));
    const int saves = s.Saves();
    EXPECT_EQ(s.SubmitFriend(others[0]), kEntered);
    EXPECT_EQ(State(TabRecomCtrl::kRewardChar), UserChar::stGet);
    EXPECT_EQ(s.recom->LabelCurrentCode->text(), "1");
    ASSERT_TRUE(fetest::Settle(s.h));
    EXPECT_EQ(s.Saves(), saves + 1);
    // Lower case is the same code.
    std::string lower = others[0];
    // tolower needs a value in the range of unsigned char, hence the inner cast.
    for (char& ch : lower)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    EXPECT_EQ(s.SubmitFriend(lower), Text("OptionFriend_Text3_3"));
    // Surrounding blanks are dropped, as on the event tab, so this counts as the second friend.
    EXPECT_EQ(s.SubmitFriend(" " + others[1] + " "), kEntered);
    // The third code fills the last place and gets a closing message of its own in place of
    // kEntered.
    EXPECT_EQ(s.SubmitFriend(others[2]), Text("OptionFriend_Text3_2"));
    EXPECT_FLOAT_EQ(s.recom->progressBar->value(), 1.f);
    // A valid code, but all three places are taken: it must be refused and the count stay at 3.
    EXPECT_EQ(s.SubmitFriend(others[3]), kAllGiven);
    EXPECT_EQ(State(TabRecomCtrl::kRewardChar), UserChar::stGet);
    EXPECT_EQ(UserData::Instance()->GetThreeFriend(), 3);
    // The character is given by the first code only, and logged once.
    EXPECT_EQ(s.h.CountLog("Grant friend code: CharName_Pudding Get"), 1);
}

TEST(SocialPageTab, TheFirstVisitGivesTheMasterKeyByItsState) {
    for (const char* before : {UserChar::stLock, UserChar::stUnLock, UserChar::stGet}) {
        SCOPED_TRACE(before);
        Tabs s;
        const int32_t id = UserData::Instance()->FindCharID(TabFaceCtrl::kRewardChar);
        // The state is built up step by step: "stLock" runs neither line, "stUnLock" the first,
        // and "stGet" both, since a character is unlocked before it is owned.
        if (std::string(before) != UserChar::stLock) UserData::Instance()->Change_Lock_To_Unlock(id);
        if (std::string(before) == UserChar::stGet) UserData::Instance()->Change_UnLock_To_Get(id);
        ASSERT_EQ(State(TabFaceCtrl::kRewardChar), before);
        s.Show(s.face.get());
        EXPECT_EQ(s.face->LabelText->text(), Text("OptionFacebook_Text1_1"));
        // Cleared here so that the counts of opened pages and grants start from this visit.
        s.h.ClearLog();
        s.h.Tap("UI Root/OptionPopUp/Body/TabFace/LikeItButton");
        EXPECT_EQ(s.h.CountLog("OpenURL https://"), 1);
        EXPECT_TRUE(s.face->objFaceBookTouch->activeSelf());
        // The reward comes after a wait of about 1.5 s: at 1.4 s nothing is stored, at 1.6 s it
        // must be. Until then objFaceBookTouch stays on.
        s.h.RunFor(1.4f);
        EXPECT_FALSE(UserData::Event().FacebookLike);
        s.h.RunFor(0.2f);
        EXPECT_TRUE(UserData::Event().FacebookLike);
        EXPECT_EQ(State(TabFaceCtrl::kRewardChar), UserChar::stGet);
        // An owned character gains one more, logged as " +1"; a locked or unlocked one becomes
        // owned, logged as " Get".
        EXPECT_EQ(s.h.CountLog(std::string("Grant social page: CharName_MasterKey") +
                               (std::string(before) == UserChar::stGet ? " +1" : " Get")),
                  1);
        EXPECT_FALSE(s.face->objFaceBookTouch->activeSelf());
        EXPECT_EQ(s.face->LabelText->text(), Text("OptionFacebook_Text1_2"));
        // The second visit only opens the page.
        s.h.Tap("UI Root/OptionPopUp/Body/TabFace/LikeItButton");
        // The page count rises to 2, but no wait begins, so the touch cover stays off.
        EXPECT_EQ(s.h.CountLog("OpenURL https://"), 2);
        EXPECT_FALSE(s.face->objFaceBookTouch->activeSelf());
    }
}

TEST(SocialPageTab, LeavingDuringTheWaitLeavesTheTabUsableAndTheRewardForTheNextVisit) {
    Tabs s;
    s.Show(s.face.get());
    s.h.Tap("UI Root/OptionPopUp/Body/TabFace/LikeItButton");
    s.h.RunFor(0.5f);
    s.Show(s.event.get());
    // Together with the 0.5 s before, this is longer than the whole wait, so a reward that was
    // merely delayed would have arrived.
    s.h.RunFor(2.f);
    EXPECT_FALSE(UserData::Event().FacebookLike);
    EXPECT_EQ(State(TabFaceCtrl::kRewardChar), UserChar::stLock);
    s.Show(s.face.get());
    EXPECT_FALSE(s.face->objFaceBookTouch->activeSelf());
    // Closing the whole panel during the wait does the same.
    s.h.Tap("UI Root/OptionPopUp/Body/TabFace/LikeItButton");
    s.h.RunFor(0.5f);
    s.Close();
    s.h.RunFor(2.f);
    EXPECT_FALSE(UserData::Event().FacebookLike);
    // The panel is opened again and the same tab references are used, so closing must hide the
    // panel rather than destroy it.
    s.h.Tap("UI Root/Start/OptionButton");
    s.Show(s.face.get());
    EXPECT_FALSE(s.face->objFaceBookTouch->activeSelf());
    s.h.Tap("UI Root/OptionPopUp/Body/TabFace/LikeItButton");
    // A full, undisturbed wait: the two broken-off visits must not have used up the reward.
    s.h.RunFor(1.6f);
    EXPECT_TRUE(UserData::Event().FacebookLike);
    EXPECT_EQ(State(TabFaceCtrl::kRewardChar), UserChar::stGet);
}

// Each tab drawn over the main screen: the panel's body, the tab's field or badge, and its texts.
TEST(OptionTabsScreenshot, EachTabDraws) {
    Tabs s;
    ::cEvent record = UserData::Event();
    record.strThreeFriend = {"K9T9NDGD", std::nullopt, std::nullopt};
    UserData::set_Event(record);
    screenshot::DrawOffscreen();
    struct Shot {
        const char* name;
        eng::Component* tab;
        screenshot::Rgb colour;  // of its field or badge
    } shots[] = {{"event_code", s.event.get(), {0xFF, 0xFF, 0xFF}},
                 {"friend_code", s.recom.get(), {0x5B, 0x2A, 0x4A}},
                 {"social_page", s.face.get(), {0x6F, 0xD6, 0xC4}}};
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.name);
        s.Show(shot.tab);
        // One more frame after the switch, so that the picture read back shows the new tab.
        s.h.Step();
        eng::Image img;
        ASSERT_TRUE(screenshot::ReadFrame(img));
        // The panel's body covers most of the screen.
        EXPECT_GT(screenshot::PixelsOf(img, {0xFF, 0xF8, 0xEE}), img.width * img.height / 4);
        // The threshold of 2000 pixels is meant for a 720 x 1280 frame and grows with the area: at
        // 1440 x 2560 it is 2000 * 2 * 2 = 8000.
        EXPECT_GT(screenshot::PixelsOf(img, shot.colour), 2000 * img.width / 720 * img.height / 1280);
        // Every text is set but the empty fields'.
        for (auto* l : shot.tab->gameObject()->GetComponentsInChildren<eng::UILabel>(false))
            if (!l->transform()->parent()->gameObject()->GetComponent<eng::UIInput>()) {
                // A label directly below a UIInput is left out, because an unfilled field has no
                // text to show.
                EXPECT_FALSE(l->text().empty()) << l->gameObject()->name();
            }
        ASSERT_TRUE(screenshot::Write(s.h, std::string("tab_") + shot.name));
    }
}

// The codes tabs' toasts read in the player's language; each is kept as a picture.
class TabToasts : public ::testing::TestWithParam<const char*> {};

TEST_P(TabToasts, ReadInThePlayersLanguage) {
    const bool korean = std::string(GetParam()) == "KOR";
    Tabs s(GetParam());
    std::string friendCode = "K9T9NDGD";
    // The player's own code would be refused, so another valid one is taken if the first happens
    // to be it.
    if (friendCode == UserData::MyID()) friendCode = "NT3UEV7P";
    // The order matters: "used" submits the code that "gold" has just spent.
    struct Case {
        const char* name;
        bool event;
        std::string code;
        const char *english, *korean;
    } cases[] = {
        {"wrong", true, "WRONG", kWrong, "코드 틀림"},
        {"gold", true, "SWEETSTART", kGold, "골드 획득"},
        {"used", true, "SWEETSTART", kUsed, "이미 완료"},
        {"cash", true, "JELLYGIFT", kCash, "캐쉬 획득"},
        {"entered", false, friendCode, kEntered, " 입력 완료 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One branch is cast because the two tab types have no common type of their own; the other
        // then converts to the base by itself.
        s.Show(c.event ? static_cast<eng::Component*>(s.event.get()) : s.recom.get());
        EXPECT_EQ(c.event ? s.SubmitEvent(c.code) : s.SubmitFriend(c.code), korean ? c.korean : c.english);
        // Drawing is switched on after the toast has come and off again after the shot.
        screenshot::DrawOffscreen();
        screenshot::Shot(s.h, std::string("toast-") + c.name + (korean ? "-ko" : "-en"));
        screenshot::DrawNothing();
        eng::GameObject* toast = s.h.Find("UIMessagePopUp");
        const auto faults = screenshot::TextFaults(toast);
        EXPECT_TRUE(faults.empty()) << screenshot::Lines(faults);
        EXPECT_EQ(korean ? screenshot::EnglishLeft(toast) : screenshot::KoreanLeft(toast), "");
    }
}

// Each language runs as a test of its own with a new player, so the codes can pay again; the
// suffix in the picture names keeps the two sets apart.
INSTANTIATE_TEST_SUITE_P(Languages, TabToasts, ::testing::Values("KOR", "ENG"));

}  // namespace
