/*
 * Builds the panels that lie over the game board and hands each to UIMgr, whose fields are how
 * they are reached afterwards. A builder makes the objects under the interface root, adds the
 * controller, then ties the buttons to that controller's methods, so a controller has to exist
 * before its buttons. The pause and guide panels are switched off last, once their parts are in
 * place. Stacking rests on panel depths: information boxes at 45, pause and guide at 50, the quit
 * question at 55.
 */
#include "scenes/PlayPanels.h"

#include "common/MessageNames.h"
#include "common/SceneNames.h"
#include "engine/core/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UINames.h"
#include "engine/ui/UIPanel.h"
#include "play/BlackHoleBoxPopUp.h"
#include "play/CoinBoxPopUp.h"
#include "play/HoneyBoxPopUp.h"
#include "play/LockBoxPopUp.h"
#include "play/PlayGuideCtrl.h"
#include "play/PlayOptionCtrl.h"
#include "play/PowerBoxPopUp.h"
#include "play/RewardPopUp.h"
#include "play/SelectButtonCtrl.h"
#include "play/SkillBoxPopUp.h"
#include "play/SlotBoxPopUp.h"
#include "play/UIMgr.h"
#include "play/YesNoPopUpCtrl.h"
#include "scenes/GuidePopUp.h"
#include "scenes/PlayUiLayout.h"
#include "scenes/SceneKit.h"

using eng::GameObject;
using namespace kit;
namespace P = PlayUi;

namespace {

namespace L {
constexpr eng::Vector3 kPauseBody{0, 40, 0};
constexpr eng::Vector3 kPauseTitle{0, 170, 0};
constexpr eng::Vector3 kPlay{0, 50, 0};
constexpr eng::Vector3 kQuit{0, -70, 0};
constexpr eng::Vector3 kQuestionBody{0, 20, 0};
constexpr eng::Vector3 kQuestionText{0, 70, 0};
constexpr eng::Vector3 kYes{-120, -70, 0};
constexpr eng::Vector3 kNo{120, -70, 0};
// 50 + 5 = 55: over the pause panel, yet still below the skill cut-in at 60.
constexpr int kQuestionDepth = P::kPauseDepth + 5;
// Above the board's interface, below the pause panel.
constexpr int kInfoBoxDepth = P::kPauseDepth - 5;
const eng::Color kInk{0.35f, 0.2f, 0.05f, 1};
}  // namespace L

// A panel button whose caption shows in the stored language.
GameObject* TwoLanguageButton(std::string_view name, GameObject* parent, eng::Vector3 at, int depth,
                              const char* en, const char* ko, eng::EventDelegate handler) {
    // The button's own caption stays empty. Both captions are built in the same place, one above
    // the button's depth, and SelectButtonCtrl needs both references to leave just one showing, or
    // the words would overlap.
    GameObject* b = Button(name, parent, at, P::PanelButton(depth), "", std::move(handler));
    auto* pick = b->AddComponent<SelectButtonCtrl>();
    pick->objEn = Text("En", b, {}, en, 30, depth + 1, P::PanelInk(L::kInk))->gameObject();
    pick->objKo = Text("Ko", b, {}, ko, 30, depth + 1, P::PanelInk(L::kInk))->gameObject();
    return b;
}

// Box has to derive from IngameBoxBase, since the click is bound to the base method and the result
// is returned as the base type. Of the two texts the pop-up is built with, the first is the title
// and the second the description.
template <class Box>
IngameBoxBase* InfoBox(const char* name, GameObject* uiRoot) {
    GuidePopUp g = BuildGuidePopUp(name, uiRoot, L::kInfoBoxDepth, 2);
    auto* box = g.root->AddComponent<Box>();
    box->uiTitleText = g.texts[0];
    box->uiDesText = g.texts[1];
    g.WireChoco(*box);
    g.Bind(Call(box, MessageNames::kButtonClick, &IngameBoxBase::ButtonClick));
    return box;
}

}  // namespace

void PlayPanels::BuildInfoBoxes(GameObject* uiRoot, UIMgr& ui) {
    // The order here is the order in ui.ingameBox, from RewardPopUp first to SlotBoxPopUp last.
    // Inserting a box in the middle shifts the position of those after it.
    ui.ingameBox = {InfoBox<RewardPopUp>("RewardPopUp", uiRoot),
                    InfoBox<SkillBoxPopUp>("SkillBoxPopUp", uiRoot),
                    InfoBox<PowerBoxPopUp>("PowerBoxPopUp", uiRoot),
                    InfoBox<CoinBoxPopUp>("CoinBoxPopUp", uiRoot),
                    InfoBox<HoneyBoxPopUp>("HoneyBoxPopUp", uiRoot),
                    InfoBox<BlackHoleBoxPopUp>("BlackHoleBoxPopUp", uiRoot),
                    InfoBox<LockBoxPopUp>("LockBoxPopUp", uiRoot),
                    InfoBox<SlotBoxPopUp>("SlotBoxPopUp", uiRoot)};
}

void PlayPanels::BuildPausePanel(GameObject* uiRoot, UIMgr& ui) {
    GameObject* option = Obj("PlayOption", uiRoot);
    option->AddComponent<eng::UIPanel>()->set_depth(P::kPauseDepth);
    auto* ctrl = option->AddComponent<PlayOptionCtrl>();
    // The dim fills the screen and carries a collider, so taps beside the buttons land on it
    // rather than on the interface below.
    Picture("Dim", option, {}, "dim", kScreenWidth, kScreenHeight, 0)->AddComponent<eng::BoxCollider>();
    Picture("Body", option, L::kPauseBody, "result_popup", 480, 400, 1);
    ctrl->objTitleEn = Text("PauseLabel", option, L::kPauseTitle, "PAUSE", 56, 10, P::Hud())->gameObject();
    ctrl->objTitleKo = Text("PauseLabel_Ko", option, L::kPauseTitle,
                            "\xEC\x9D\xBC\xEC\x8B\x9C \xEC\xA0\x95\xEC\xA7\x80", 56, 10, P::Hud())
                           ->gameObject();
    TwoLanguageButton(SceneNames::kCloseButton, option, L::kPlay, 5, "PLAY", "\xEA\xB3\x84\xEC\x86\x8D",
                      Call(ctrl, SceneNames::kCloseButton, &PlayOptionCtrl::CloseButton));
    TwoLanguageButton("QuitButton", option, L::kQuit, 5, "QUIT", "\xEB\x82\x98\xEA\xB0\x80\xEA\xB8\xB0",
                      Call(ctrl, "GoMain", &PlayOptionCtrl::GoMain));

    GameObject* question = Obj("YesNoPopUp", option);
    // A panel of its own lets the question's low widget depths, 0 to 4, still draw over the pause
    // buttons at 5 and 6. As a child of the pause panel it shows only while that panel is active.
    question->AddComponent<eng::UIPanel>()->set_depth(L::kQuestionDepth);
    auto* yesNo = question->AddComponent<YesNoPopUpCtrl>();
    Picture("Dim", question, {}, "dim", kScreenWidth, kScreenHeight, 0)->AddComponent<eng::BoxCollider>();
    Picture("Body", question, L::kQuestionBody, "result_popup", 520, 300, 1);
    yesNo->uiLabelMsg =
        Text("Message", question, L::kQuestionText, "", 30, 2, {eng::Color::white(), false, 440, 50});
    TwoLanguageButton("YesButton", question, L::kYes, 3, "YES", "\xEB\x84\xA4",
                      Call(yesNo, "GoMain", &YesNoPopUpCtrl::GoMain));
    TwoLanguageButton("NoButton", question, L::kNo, 3, "NO", "\xEC\x95\x84\xEB\x8B\x88\xEC\x9A\x94",
                      Call(yesNo, "Cancel", &YesNoPopUpCtrl::Cancel));
    question->SetActive(false);
    ctrl->objYesNoPopUp = question;
    option->SetActive(false);
    ui.objPlayOption = option;
}

void PlayPanels::BuildGuidePanel(GameObject* uiRoot, UIMgr& ui) {
    // Starts hidden: the game's start already walks the witch in, and a shown panel would do it twice.
    GameObject* guide = Obj("GuidePopUp", uiRoot);
    guide->AddComponent<eng::UIPanel>()->set_depth(P::kPauseDepth);
    GameObject* dim = Picture("Dim", guide, {}, "dim", kScreenWidth, kScreenHeight, 0);
    auto* ctrl = guide->AddComponent<PlayGuideCtrl>();
    Text(eng::UINames::kLabel, guide, {0, 0, 0}, Key{"Ingame_TouchToStart"}, 44, 2, P::Hud());
    // The click goes on the full-screen dim, so a tap anywhere on the panel calls Touch.
    Clickable(dim, Call(ctrl, "Touch", &PlayGuideCtrl::Touch));
    guide->SetActive(false);
    ui.objGuidePopUp = guide;
}
