/*
 * Assembles the options panel with its five tabs, tab bar and pop-ups, and returns it hidden. The
 * tab contents are created first, since each toggle of the bar is then bound to the object it
 * shows. OptionCtrl is the common target of the close button, the language button and the settings
 * menu, and it also receives four of the toggles and the language pop-up. The help pages and
 * pop-ups stand on panels of greater depth, so they cover the tabs.
 */
#include "scenes/OptionPanel.h"

#include <array>
#include <string>
#include <string_view>

#include "common/LanguageButtonCtrl.h"
#include "common/MainNames.h"
#include "common/MessageNames.h"
#include "common/MusicButtonCtrl.h"
#include "common/SceneNames.h"
#include "common/SoundButtonCtrl.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UINames.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIToggle.h"
#include "scenes/OptionHelpPages.h"
#include "scenes/OptionTabs.h"
#include "scenes/SceneKit.h"
#include "screens/ButtonObject.h"
#include "screens/LangYesNoCtrl.h"
#include "screens/LanguagePopUp.h"
#include "screens/OptionCtrl.h"
#include "screens/TabEventCtrl.h"
#include "screens/TabSettingCtrl.h"
#include "screens/TabTutoCtrl.h"

using namespace kit;
using eng::GameObject;
using eng::Vector3;

namespace {

// The options' layout: the body with its title and close button, the tab bar under the title, and each
// tab's contents below the bar. Depths are within the panel's own.
namespace L {
constexpr Vector3 kBody{0, -30, 0};
constexpr Vector3 kTitle{0, 470, 0};
constexpr Vector3 kClose{285, 470, 0};
constexpr float kTabsY = 375, kTabStep = 124;
// The rows are 95 apart and 84 high, which leaves 11 between them.
constexpr float kSwitchRow1 = 270, kSwitchRow2 = 175, kLanguageRow = 80;
constexpr float kMenuTop = -40, kMenuStep = 96;
// Distance of the knob from the middle of the track. A knob 44 wide then reaches 52 from the
// middle, within the track's half-width of 60.
constexpr float kKnobX = 30;
// Shared by the toggles of the tab bar, which makes them one group; another group of toggles needs
// a different number.
constexpr int kTabGroup = 51;
// Offsets added to the panel's depth. For a panel at 100, the help blocker is at 110, the language
// pop-up at 140, its question at 150 and the event box at 160. The question has to stay above the
// language pop-up because it is asked over it.
constexpr int kHelpDepth = 10, kLanguageDepth = 40, kQuestionDepth = 50, kBoxDepth = 60;
const ButtonLook kCloseLook{"option_close", 72, 72, 6, 34};
const ButtonLook kMenuLook{"option_menu_button", 480, 76, 4, 30};
const ButtonLook kPopUpYes{"fe_ok_button", 200, 70, 3, 30};
const ButtonLook kPopUpNo{"fe_small_button", 200, 70, 3, 30};
const eng::Color kInk = Hex("#4A2A5B");
const eng::Color kViolet = Hex("#8E44AD");
const Ink kCaption{kInk, true, 260};
}  // namespace L

// English and Korean captions at one place, switched by the stored language each time they are shown.
ButtonObject* Captions(GameObject* parent, const std::string& name, Vector3 at, const char* en,
                       const char* ko, int size, int depth, const Ink& ink) {
    // Both labels sit at the holder's origin, so the place, size and ink given here apply to
    // either language. Callers that need the labels themselves reach them through the returned
    // ButtonObject.
    GameObject* holder = Obj(name, parent, at);
    auto* two = holder->AddComponent<ButtonObject>();
    two->objEn = Text("En", holder, {}, en, size, depth, ink)->gameObject();
    two->objKo = Text("Ko", holder, {}, ko, size, depth, ink)->gameObject();
    return two;
}

// A sliding switch: off, the grey track with its knob on the left; on, the green track covers both and
// shows its knob on the right.
eng::UIToggle* Switch(GameObject* parent, Vector3 at, int depth) {
    // Four depths are used from `depth` up: the grey track, its knob, the green track and its
    // knob. The green track has to be above the first knob, or both knobs would be seen while the
    // switch is on.
    GameObject* s = Picture("Switch", parent, at, "option_switch_off", 120, 56, depth);
    s->AddComponent<eng::BoxCollider>();
    Picture("KnobOff", s, {-L::kKnobX, 0, 0}, "option_knob", 44, 44, depth + 1);
    GameObject* on = Picture("On", s, {}, "option_switch_on", 120, 56, depth + 2);
    Picture("Knob", on, {L::kKnobX, 0, 0}, "option_knob", 44, 44, depth + 3);
    auto* toggle = s->AddComponent<eng::UIToggle>();
    // The toggle drives only the green sprite; the grey track and its knob remain underneath and
    // show when that sprite does not.
    toggle->activeSprite = on->GetComponent<eng::UISprite>();
    toggle->startsActive = true;
    return toggle;
}

// Returns the caption rather than the button, because the caller hands it to TabSettingCtrl's
// label fields.
eng::UILabel* MenuEntry(GameObject* tab, const std::string& name, float y, eng::EventDelegate handler) {
    GameObject* b = Button(name, tab, {0, y, 0}, L::kMenuLook, " ", std::move(handler));
    return Caption(b);
}

// Two controllers share this tab: TabSettingCtrl holds the menu's labels, while the language
// button and the menu entries call OptionCtrl directly. The two switches have controllers of their
// own, placed on their rows.
void BuildSettingsTab(GameObject* tab, OptionCtrl* option) {
    auto* menu = tab->AddComponent<TabSettingCtrl>();
    const int d = 4;
    GameObject* sound = Picture("SoundRow", tab, {0, L::kSwitchRow1, 0}, "option_row", 560, 84, 2);
    Captions(sound, "Caption", {-110, 0, 0}, "Sound effects", "효과음", 28, d, L::kCaption);
    auto* sfx = sound->AddComponent<SoundButtonCtrl>();
    // The toggle has to be stored before the next line, which reaches its onChange list through
    // this field.
    sfx->uitoggleBtn = Switch(sound, {190, 0, 0}, d);
    eng::EventDelegate::Add(sfx->uitoggleBtn->onChange, Call(sfx, "MuteSound", &SoundButtonCtrl::MuteSound));

    GameObject* music = Picture("MusicRow", tab, {0, L::kSwitchRow2, 0}, "option_row", 560, 84, 2);
    Captions(music, "Caption", {-110, 0, 0}, "Music", "배경음", 28, d, L::kCaption);
    auto* bgm = music->AddComponent<MusicButtonCtrl>();
    bgm->uitoggleBtn = Switch(music, {190, 0, 0}, d);
    eng::EventDelegate::Add(bgm->uitoggleBtn->onChange, Call(bgm, "MuteMusic", &MusicButtonCtrl::MuteMusic));

    GameObject* language = Picture("LanguageRow", tab, {0, L::kLanguageRow, 0}, "option_row", 560, 84, 2);
    Captions(language, "Caption", {-110, 0, 0}, "Language", "언어", 28, d, L::kCaption);
    // Made without a caption; the label added below goes to LanguageButtonCtrl through
    // uiLabelLang.
    GameObject* pick = Button("LanguageButton", language, {170, 0, 0}, {"fe_small_button", 170, 60, d, 26},
                              "", Call(option, "LangBtn", &OptionCtrl::LangBtn));
    auto* shown = pick->AddComponent<LanguageButtonCtrl>();
    shown->uiLabelLang =
        Text(eng::UINames::kLabel, pick, {}, "", 26, d + 1, {eng::Color::white(), true, 150});

    using H = void (OptionCtrl::*)();
    // Order here is the order on the screen and must match `labels` below. The first entry spells
    // out its pair type so that the others can use plain braces.
    const std::array<std::pair<std::string_view, H>, 5> entries = {
        std::pair<std::string_view, H>{"PushRecommendation", &OptionCtrl::PushRecommendation},
        {"PushFacebook", &OptionCtrl::PushFacebook},
        {"PushEventCode", &OptionCtrl::PushEventCode},
        {MessageNames::kPushTutorial, &OptionCtrl::PushTutorial},
        {MessageNames::kPushCredit, &OptionCtrl::PushCredit}};
    std::array<eng::Ref<eng::UILabel>*, 5> labels = {&menu->LabelRecommend, &menu->LabelFacebook,
                                                     &menu->LabelEventCode, &menu->LabelTutorial,
                                                     &menu->LabelCredits};
    for (size_t i = 0; i < entries.size(); ++i) {
        // Gives -40, -136, -232, -328 and -424. The object's name gets the "Menu_" prefix, as in
        // "Menu_PushFacebook", while the handler keeps the bare method name.
        const float y = L::kMenuTop - L::kMenuStep * static_cast<float>(i);
        *labels[i] = MenuEntry(tab, std::string("Menu_").append(entries[i].first), y,
                               Call(option, entries[i].first, entries[i].second));
    }
}

// One tab of the bar: its toggle shows `tab` while on.
eng::UIToggle* Tab(GameObject* bar, int index, const char* en, const char* ko, GameObject* tab) {
    // Centres five tabs on the bar: indices 0 to 4 give -248, -124, 0, 124 and 248. The 2 is the
    // middle index, so another number of tabs needs another value here.
    const float x = L::kTabStep * static_cast<float>(index - 2);
    // The object name counts from 1 although `index` counts from 0. The sprites use depths 3 and 4
    // and the caption 5, so the caption stays above the tab in both states.
    GameObject* t = Picture(MainNames::OptionTab(index + 1), bar, {x, 0, 0}, "option_tab_off", 118, 64, 3);
    t->AddComponent<eng::BoxCollider>();
    GameObject* on = Picture("On", t, {}, "option_tab_on", 118, 64, 4);
    ButtonObject* caption = Captions(t, "Caption", {}, en, ko, 24, 5, {eng::Color::white(), true, 104});
    // Ringed so that white reads on the light tab as well as on the chosen one.
    for (GameObject* language : {caption->objEn.get(), caption->objKo.get()})
        Outlined(language->GetComponent<eng::UILabel>(), Hex("#5E2A75"));
    auto* toggle = t->AddComponent<eng::UIToggle>();
    toggle->group = L::kTabGroup;
    toggle->activeSprite = on->GetComponent<eng::UISprite>();
    // The callback keeps these Refs instead of the raw pointers and tests them both, so it does
    // nothing when either is empty.
    eng::Ref<GameObject> shown = tab;
    eng::Ref<eng::UIToggle> self = toggle;
    // Each toggle changes only its own contents, to its own value. Moving to another tab therefore
    // takes two calls: the one going off hides its contents and the one going on shows its own.
    eng::EventDelegate::Add(toggle->onChange, Call(toggle, "ShowTab", [shown, self] {
                                if (shown && self) shown->SetActive(self->value());
                            }));
    // Contents start hidden and appear through the callback above, so a tab that should be open at
    // first needs its toggle to start on.
    tab->SetActive(false);
    return toggle;
}

// Builds the choice of language and the question that follows it, linked in a chain: OptionCtrl
// holds the pop-up and the pop-up holds the question. They are siblings under the panel, so hiding
// the first leaves the second as it is.
void BuildLanguagePopUps(GameObject* panel, OptionCtrl* option, int depth) {
    GameObject* pop = Obj("LanguagePopUp", panel);
    pop->AddComponent<eng::UIPanel>()->set_depth(depth + L::kLanguageDepth);
    // The dim covers the whole screen and has a collider, so touches beside the pop-up do not fall
    // through to the options below.
    Picture("Dim", pop, {}, "fe_dim", kScreenWidth, kScreenHeight, 0)->AddComponent<eng::BoxCollider>();
    Picture("Body", pop, {}, "fe_popup", 560, 480, 1);
    Captions(pop, "Title", {0, 170, 0}, "Language", "언어", 38, 3, {L::kViolet, true, 400});
    auto* choice = pop->AddComponent<LanguagePopUp>();
    // Each choice names its language in that language and is not switched with the stored one, so
    // it reads the same whichever is in use.
    GameObject* ko = Picture("Korean", pop, {-120, 10, 0}, "option_language", 200, 200, 2);
    Clickable(ko, Call(choice, "ClickKorean", &LanguagePopUp::ClickKorean));
    Picture("Flag", ko, {0, 25, 0}, "option_flag_ko", 90, 90, 3);
    Text(eng::UINames::kLabel, ko, {0, -60, 0}, "한국어", 28, 3, {L::kInk, true, 180});
    GameObject* en = Picture("English", pop, {120, 10, 0}, "option_language", 200, 200, 2);
    Clickable(en, Call(choice, "ClickEnglish", &LanguagePopUp::ClickEnglish));
    Picture("Flag", en, {0, 25, 0}, "option_flag_en", 90, 90, 3);
    Text(eng::UINames::kLabel, en, {0, -60, 0}, "English", 28, 3, {L::kInk, true, 180});
    choice->objKorean = ko;
    choice->objEnglish = en;
    Button(SceneNames::kCloseButton, pop, {0, -170, 0}, L::kPopUpNo, Key{"Main_Close"},
           Call(choice, "Close", &LanguagePopUp::Close));

    GameObject* ask = Obj("LangYesNoPopUp", panel);
    // Ten above the language pop-up, so that this dim covers the pop-up as well.
    ask->AddComponent<eng::UIPanel>()->set_depth(depth + L::kQuestionDepth);
    Picture("Dim", ask, {}, "fe_dim", kScreenWidth, kScreenHeight, 0)->AddComponent<eng::BoxCollider>();
    Picture("Body", ask, {}, "fe_popup", 560, 400, 1);
    auto* question = ask->AddComponent<LangYesNoCtrl>();
    // Two lines of room: the question wraps before it shrinks.
    question->LabelQuestion = Text("Question", ask, {0, 70, 0}, "", 32, 3, {L::kInk, true, 480, 52});
    // Both languages' buttons use these two places, so only one pair can be shown at a time.
    // LangYesNoCtrl gets all four objects, and either Yes calls the same method, as does either
    // No.
    const Vector3 yes{-120, -90, 0}, no{120, -90, 0};
    question->objYes_En =
        Button("Yes_En", ask, yes, L::kPopUpYes, "Yes", Call(question, "YesBtn", &LangYesNoCtrl::YesBtn));
    question->objYes_Ko =
        Button("Yes_Ko", ask, yes, L::kPopUpYes, "예", Call(question, "YesBtn", &LangYesNoCtrl::YesBtn));
    question->objNo_En =
        Button("No_En", ask, no, L::kPopUpNo, "No", Call(question, "NoBtn", &LangYesNoCtrl::NoBtn));
    question->objNo_Ko =
        Button("No_Ko", ask, no, L::kPopUpNo, "아니오", Call(question, "NoBtn", &LangYesNoCtrl::NoBtn));
    // The pop-up gets the question's object here, while both are still being built; they are
    // hidden only after the wiring is done.
    choice->objYesNoPopUp = ask;
    ask->SetActive(false);
    pop->SetActive(false);
    option->objLangPopUp = pop;
}

}  // namespace

GameObject* BuildOptionPanel(GameObject* root, int depth, CashGoldMgr* cashBar) {
    GameObject* panel = Obj("OptionPopUp", root);
    panel->AddComponent<eng::UIPanel>()->set_depth(depth);
    Picture("Dim", panel, {}, "fe_dim", kScreenWidth, kScreenHeight, 0)->AddComponent<eng::BoxCollider>();
    // Created before the tabs because the settings tab and the language pop-ups bind their buttons
    // to it.
    auto* option = panel->AddComponent<OptionCtrl>();
    GameObject* body = Picture("Body", panel, L::kBody, "option_body", 660, 1080, 1);
    GameObject* header = Picture("Header", panel, L::kTitle, "option_header", 420, 86, 2);
    const Ink title{eng::Color::white(), true, 380};
    option->objOptionTitleEn = Text("Title_En", header, {}, "Options", 40, 3, title)->gameObject();
    option->objOptionTitleKo = Text("Title_Ko", header, {}, "설정", 40, 3, title)->gameObject();
    Button(SceneNames::kCloseButton, panel, L::kClose, L::kCloseLook, "X",
           Call(option, MessageNames::kCloseOption, &OptionCtrl::CloseOption));

    // The tabs' contents stand relative to the body's middle.
    const Vector3 inBody{0, -L::kBody.y, 0};
    // The offset of 30 cancels the body's -30, so a tab's zero is the panel's own middle: the
    // sound row at 270 is also 270 above the panel's origin, on the same scale as the tab bar's
    // 375.
    auto tab = [&](const char* name) { return Obj(name, body, inBody); };
    GameObject* settings = tab("TabSetting");
    BuildSettingsTab(settings, option);
    GameObject* recom = tab("TabRecom");
    OptionTabs::BuildRecomTab(recom);
    GameObject* face = tab("TabFace");
    OptionTabs::BuildFaceTab(face);
    GameObject* event = tab("TabEvent");
    // Kept for the box pop-up at the end, which is stored in this controller. `cashBar` may be
    // null, its default, and is passed on unchanged.
    TabEventCtrl* codes = OptionTabs::BuildEventTab(event, cashBar);
    GameObject* help = tab("TabTuto");
    // The help tab opens panels of its own, so it needs a depth counted from the panel's rather
    // than one within it.
    BuildHelpTab(help, help->AddComponent<TabTutoCtrl>(), depth + L::kHelpDepth);

    GameObject* bar = Obj("TabBar", panel, {0, L::kTabsY, 0});
    eng::UIToggle* first = Tab(bar, 0, "MENU", "메뉴", settings);
    // Only this tab starts on. Its change callback is what shows the settings, as Tab left all
    // contents hidden.
    first->startsActive = true;
    // These four toggles go to OptionCtrl; the first stays local, as nothing else here needs it.
    option->RecomToggle = Tab(bar, 1, "FRIEND", "친구", recom);
    option->FaceToggle = Tab(bar, 2, "PAGE", "페이지", face);
    option->EventToggle = Tab(bar, 3, "CODE", "코드", event);
    option->TutorialToggle = Tab(bar, 4, "HELP", "도움말", help);

    BuildLanguagePopUps(panel, option, depth);
    OptionTabs::BuildEventBoxPopUp(panel, depth + L::kBoxDepth, codes, cashBar);
    // Hidden last, after all children and links exist.
    panel->SetActive(false);
    return panel;
}
