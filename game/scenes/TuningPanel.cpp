/*
 * Builds the in-game tuning panel and connects it to UIMgr. The value rows, character rows and
 * sound switches are hung under one hidden panel, and their labels and inputs are stored in a
 * TestPage component, or in one TestPageCharClass for each character row. Edits and APPLY go to
 * those components, while RESTART, CLOSE and the opening button call UIMgr. The panel is always
 * built, but the button that opens it is added only when the engine runs with its debug setting.
 */
#include "scenes/TuningPanel.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UINames.h"
#include "engine/ui/UIPanel.h"
#include "play/GameModeTestPage.h"
#include "play/TestPage.h"
#include "play/TestPageCharClass.h"
#include "play/UIMgr.h"
#include "scenes/PlayUiLayout.h"
#include "scenes/SceneKit.h"

using eng::GameObject;
using eng::Vector3;
using namespace kit;

namespace {

namespace L {
// Above the board, its panels and the results: the game is paused under it.
constexpr int kDepth = 85;
constexpr Vector3 kOpener{280, 450, 0};
constexpr Vector3 kTitle{0, 545, 0};
// The seven value rows run from 460 down to 460 - 6 * 70 = 40, just above the first character row
// at -45. An eighth row would land at -30 and collide with it.
constexpr float kFirstRowY = 460, kRowStep = 70;
constexpr float kCaptionX = -215, kFieldX = 45;
constexpr int kFieldW = 200, kFieldH = 54;
// The field ends at 45 + 100 = 145 and the first 66-wide button starts at 157, so the pair fits to
// the right of the field.
constexpr float kBackX = 190, kForwardX = 270;
// Four rows end at -45 - 3 * 88 = -309, which leaves about 100 above the sound switches at -410.
constexpr float kCharFirstY = -45, kCharStep = 88;
constexpr float kPictureX = -285, kNameX = -165, kDownX = -55, kUpX = 15, kLevelX = 115, kFullX = 240;
constexpr int kLevelW = 100;
constexpr float kSoundY = -410;
constexpr float kButtonsY = -510;
const ButtonLook kSmall{"tune_button", 66, 54, 4, 28, {eng::Color::white(), true, 60, 8}, false};
const ButtonLook kWide{"tune_button", 180, 66, 4, 28, {eng::Color::white(), true, 170, 8}, false};
const ButtonLook kSwitch{"tune_button", 110, 54, 4, 26, {eng::Color::white(), true, 100, 8}, false};
const Ink kCaption{Hex("#CFE8F2"), false, 200, 8};
const Ink kField{Hex("#1D2630"), false, 190, 8};
}  // namespace L

// A text field: its box, its label (the value as shown) and the input that takes the keyboard.
eng::UIInput* Field(const std::string& name, GameObject* parent, Vector3 at, int w, eng::UILabel** label) {
    GameObject* box = Picture(name, parent, at, "tune_field", w, L::kFieldH, 3);
    // The collider lets the box receive the tap that gives the input its focus.
    box->AddComponent<eng::BoxCollider>();
    auto* in = box->AddComponent<eng::UIInput>();
    in->label = Text(eng::UINames::kLabel, box, {}, "", 28, 4, {L::kField.color, false, w - 10, 8});
    in->characterLimit = 20;
    // The label is also reachable through the input; callers that need it separately pass a
    // pointer, and null is accepted.
    if (label) *label = in->label.get();
    return in;
}

// One value row: its caption, its object name and the two TestPage members it fills. Member
// pointers let a single loop assign different fields.
struct Pair {
    const char* caption;
    const char* name;
    eng::Ref<eng::UILabel> TestPage::*label;
    eng::Ref<eng::UIInput> TestPage::*input;
};

// Builds the row for one character and stores its component in the page. Slots count from 1, so
// slot 3 stands at -45 - 88 * 2 = -221 and goes to testChar[2]. A slot of 0 would wrap to a huge
// index.
void BuildCharRow(GameObject* panel, TestPage& page, int slot) {
    const float y = L::kCharFirstY - L::kCharStep * static_cast<float>(slot - 1);
    GameObject* row = Obj("TestChar" + std::to_string(slot), panel, {0, y, 0});
    auto* c = row->AddComponent<TestPageCharClass>();
    c->CharPosition = slot;
    Picture("Slot", row, {L::kPictureX, 0, 0}, "tune_slot", 76, 76, 2);
    c->uiSprChar = Sprite(Obj("Picture", row, {L::kPictureX, 0, 0}), "", 70, 70, 3);
    c->labelCharName = Text("Name", row, {L::kNameX, 0, 0}, "", 24, 3, {L::kCaption.color, false, 140, 8});
    Button("Down", row, {L::kDownX, 0, 0}, L::kSmall, "<",
           Call(c, "ButtonDown", &TestPageCharClass::ButtonDown));
    Button("Up", row, {L::kUpX, 0, 0}, L::kSmall, ">", Call(c, "ButtonUp", &TestPageCharClass::ButtonUp));
    eng::UILabel* level = nullptr;
    c->InputLevel = Field("InputLevel", row, {L::kLevelX, 0, 0}, L::kLevelW, &level);
    c->labelLevel = level;
    Button("Full", row, {L::kFullX, 0, 0}, L::kSwitch, "FULL",
           Call(c, "FullButton", &TestPageCharClass::FullButton));
    page.testChar[static_cast<size_t>(slot - 1)] = c;
}

}  // namespace

void TuningPanel::Build(GameObject* uiRoot, UIMgr& ui) {
    // Created without a parent, so hiding the tuning panel does not switch this component off.
    ui.GMTest = Obj("GameModeTestPage")->AddComponent<GameModeTestPage>();

    GameObject* panel = Obj("TestPage", uiRoot);
    panel->AddComponent<eng::UIPanel>()->set_depth(L::kDepth);
    // Covers the whole screen and takes the taps that miss the panel, so the game underneath does
    // not get them.
    Picture("Dim", panel, {}, "dim", kScreenWidth, kScreenHeight, 0)->AddComponent<eng::BoxCollider>();
    Picture("Body", panel, {}, "tune_panel", 680, 1200, 1);
    auto* page = panel->AddComponent<TestPage>();
    Text("Title", panel, L::kTitle, "TUNING", 44, 3, {eng::Color::white(), true, 400, 10});

    // The order here is the order on screen, from top to bottom.
    const Pair pairs[] = {
        {"TURN", "InputTurn", &TestPage::labelTurn, &TestPage::InputTurn},
        {"BALLS", "InputBall", &TestPage::labelBall, &TestPage::InputBall},
        {"BALL SPEED", "InputBallSpeed", &TestPage::labelBallSpeed, &TestPage::InputBallSpeed},
        {"GRAVITY", "InputGravity", &TestPage::labelGravity, &TestPage::InputGravity},
        {"BLOCK TABLE", "InputInblockData", &TestPage::labelInblockData, &TestPage::InputInblockData},
        {"MOVE", "InputMove", &TestPage::labelMove, &TestPage::InputMove},
        {"GEAR", "InputGear", &TestPage::labelGear, &TestPage::InputGear},
    };
    float y = L::kFirstRowY;
    for (const Pair& p : pairs) {
        Text(std::string("Caption_") + p.name, panel, {L::kCaptionX, y, 0}, p.caption, 28, 3, L::kCaption);
        eng::UILabel* label = nullptr;
        // Field returns the input and passes its label out, and both go into the members this row
        // names.
        page->*p.input = Field(p.name, panel, {L::kFieldX, y, 0}, L::kFieldW, &label);
        page->*p.label = label;
        // Only the block table row gets step buttons. It is recognised by its member pointer, so
        // renaming or reordering rows does not affect this.
        if (p.input == &TestPage::InputInblockData) {
            Button("TableBack", panel, {L::kBackX, y, 0}, L::kSmall, "<",
                   Call(page, "InButtonTouchBack", &TestPage::InButtonTouchBack));
            Button("TableForward", panel, {L::kForwardX, y, 0}, L::kSmall, ">",
                   Call(page, "InButtonTouchForward", &TestPage::InButtonTouchForward));
        }
        y -= L::kRowStep;
    }
    for (int slot = 1; slot <= 4; ++slot)
        BuildCharRow(panel, *page, slot);

    Text("MusicCaption", panel, {-250, L::kSoundY, 0}, "MUSIC", 26, 3, {L::kCaption.color, false, 120, 8});
    GameObject* music = Button("BGMButton", panel, {-130, L::kSoundY, 0}, L::kSwitch, "ON",
                               Call(page, "SetBGMSound", &TestPage::SetBGMSound));
    // Keeps the button's own caption, so that the page can change the "ON" set above when the
    // sound is switched.
    page->BGMLabel = Caption(music);
    Text("BlockHitCaption", panel, {40, L::kSoundY, 0}, "BLOCK HIT", 26, 3,
         {L::kCaption.color, false, 160, 8});
    GameObject* hit = Button("BlockHitButton", panel, {190, L::kSoundY, 0}, L::kSwitch, "ON",
                             Call(page, "SetBlockHitSound", &TestPage::SetBlockHitSound));
    page->BlockHitLabel = Caption(hit);

    // The handler holds a reference to the page and tests it before the call, so a press after the
    // page is gone does nothing.
    Button("OKButton", panel, {-220, L::kButtonsY, 0}, L::kWide, "APPLY",
           Call(page, "OKButton", [page = eng::Ref<TestPage>(page)] {
               if (page) page->OKButton();
           }));
    Button("ReStart", panel, {0, L::kButtonsY, 0}, L::kWide, "RESTART",
           Call(&ui, "ReStart", &UIMgr::ReStart));
    Button("NotShowSetting", panel, {220, L::kButtonsY, 0}, L::kWide, "CLOSE",
           Call(&ui, "NotShowSetting", &UIMgr::NotShowSetting));
    // Hidden only after everything is attached; UIMgr reaches the panel through objSetting.
    panel->SetActive(false);
    ui.objSetting = panel;

    // Only a developer's run can open it.
    if (eng::Engine::Exists() && eng::Engine::Get().config().debug)
        Button("TestPageButton", uiRoot, L::kOpener, PlayUi::kHudButton, "TUNE",
               Call(&ui, "ShowTestPage", &UIMgr::ShowTestPage));
}
