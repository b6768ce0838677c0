/*
 * Builds the friend-code, event-code and social-page tabs of the options, and the box pop-up that
 * belongs to the event codes. Each tab builder adds a controller to the given object, creates the
 * widgets and stores those the controller works with in its fields, then returns it. Labels
 * created with an empty text are left for the controller to fill. The event tab is built before
 * its pop-up, because the pop-up is stored in that tab's controller.
 */
#include "scenes/OptionTabs.h"

#include "common/CashGoldMgr.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UINames.h"
#include "engine/ui/UIProgressBar.h"
#include "rewards/StoreBoxPopUp.h"
#include "scenes/BoxOpenBuilder.h"
#include "scenes/SceneKit.h"
#include "screens/TabEventCtrl.h"
#include "screens/TabFaceCtrl.h"
#include "screens/TabRecomCtrl.h"

using eng::GameObject;
using eng::Vector3;
using namespace kit;

namespace {

namespace L {
const eng::Color kInk = Hex("#5B2A4A");
const eng::Color kSoft = Hex("#8E6A7C");
// Base depth for the widgets of these tabs. They add no panel of their own, so it has to stay
// above the body's 1 and the tab bar's 3 to 5.
constexpr int kDepth = 20;
constexpr int kFieldW = 440, kFieldH = 70;
const ButtonLook kSubmit{"opt_submit", 240, 80, kDepth + 2, 32, {eng::Color::white(), true, 220, 8}, true};
// Event codes.
constexpr Vector3 kEventGift{0, 160, 0};
constexpr Vector3 kEventTitle{0, 50, 0};
constexpr Vector3 kEventText{0, -15, 0};
constexpr Vector3 kEventInput{0, -130, 0};
constexpr Vector3 kEventSubmit{0, -260, 0};
// Friend codes.
constexpr Vector3 kYourIdText{0, 210, 0};
constexpr Vector3 kYourId{0, 150, 0};
constexpr Vector3 kShare{0, 90, 0};
constexpr Vector3 kDescribe{0, 25, 0};
constexpr Vector3 kBar{-30, -45, 0};
// The bar is centred at -30 and runs from -210 to 150, which leaves room for the count at 190 and
// the total at 230.
constexpr int kBarW = 360, kBarH = 28;
constexpr Vector3 kCount{190, -45, 0};
constexpr Vector3 kRewards{0, -105, 0};
constexpr Vector3 kEnterId{0, -175, 0};
constexpr Vector3 kFriendInput{0, -245, 0};
constexpr Vector3 kFriendSubmit{0, -355, 0};
// Social page.
constexpr Vector3 kBadge{0, 100, 0};
constexpr Vector3 kFaceText{0, -70, 0};
constexpr Vector3 kLikeIt{0, -210, 0};
// The tab's area under the panel's tab bar, which stays usable while the social page's reward is given.
constexpr int kTabW = 600, kTabH = 880;
constexpr Vector3 kTabArea{0, -110, 0};
}  // namespace L

Ink InkOf(eng::Color c, bool bold = false, int width = 520, int room = 10) {
    return {c, bold, width, room};
}
// A message of up to two lines.
Ink TwoLines(eng::Color c, bool bold = false) {
    return {c, bold, 540, 44};
}

// A text field whose label shows what is typed; at most `limit` characters.
eng::UIInput* Field(GameObject* tab, const char* name, Vector3 at, int limit, eng::UILabel** shown) {
    // The box carries both the collider and the input, so touching anywhere on the field reaches
    // the UIInput.
    GameObject* box = Picture(name, tab, at, "opt_field", L::kFieldW, L::kFieldH, L::kDepth + 1);
    box->AddComponent<eng::BoxCollider>();
    auto* in = box->AddComponent<eng::UIInput>();
    in->characterLimit = limit;
    // The label is 30 narrower than the box, 410 of 440, which keeps the text 15 from either edge.
    in->label =
        Text(eng::UINames::kLabel, box, {}, "", 34, L::kDepth + 2, InkOf(L::kInk, true, L::kFieldW - 30));
    // `shown` is optional. It receives the input's own label, not a second one, so a change
    // through either pointer affects the same text.
    if (shown) *shown = in->label.get();
    return in;
}

}  // namespace

TabEventCtrl* OptionTabs::BuildEventTab(GameObject* tab, CashGoldMgr* bar) {
    auto* c = tab->AddComponent<TabEventCtrl>();
    Picture("Gift", tab, L::kEventGift, "opt_gift", 120, 120, L::kDepth);
    c->uiTitle = Text("TitleLabel", tab, L::kEventTitle, "", 40, L::kDepth, InkOf(L::kInk, true));
    c->EventText = Text("EventText", tab, L::kEventText, "", 28, L::kDepth, TwoLines(L::kSoft));
    eng::UILabel* shown = nullptr;
    // The limit comes from the controller's constant, which keeps the field and the controller on
    // one length.
    c->inputCode = Field(tab, "InputCode", L::kEventInput, TabEventCtrl::kCodeLimit, &shown);
    c->EnterCodeLabel = shown;
    GameObject* submit = Button("SummitButton", tab, L::kEventSubmit, L::kSubmit, " ",
                                Call(c, "SummitEventCode", &TabEventCtrl::SummitEventCode));
    c->Summit = Caption(submit);
    // May be null; it is stored as given.
    c->cashgoldMgr = bar;
    return c;
}

// Lays out the player's own code above, the progress in the middle and the field for a friend's
// code below, all under one controller.
TabRecomCtrl* OptionTabs::BuildRecomTab(GameObject* tab) {
    auto* c = tab->AddComponent<TabRecomCtrl>();
    c->LabelYourID_text = Text("YourIdText", tab, L::kYourIdText, "", 28, L::kDepth, InkOf(L::kSoft));
    Picture("YourIdPlate", tab, L::kYourId, "opt_code_plate", 300, 64, L::kDepth);
    c->LabelYourID =
        Text("YourId", tab, L::kYourId, "", 36, L::kDepth + 1, InkOf(eng::Color::white(), true, 280));
    c->LabelShareCode = Text("ShareCode", tab, L::kShare, "", 24, L::kDepth, InkOf(L::kSoft));
    c->LabelDescribe = Text("Describe", tab, L::kDescribe, "", 28, L::kDepth, TwoLines(L::kInk, true));
    GameObject* barObj = Obj("CodeBar", tab, L::kBar);
    auto* bar = barObj->AddComponent<eng::UIProgressBar>();
    // The background sits on the bar's object and the foreground on a child one depth higher, both
    // the same size, so a full bar covers its background exactly.
    bar->backgroundWidget = Sprite(barObj, "fe_bar_bg", L::kBarW, L::kBarH, L::kDepth);
    bar->foregroundWidget = Sprite(Obj("Foreground", barObj), "fe_bar_fg", L::kBarW, L::kBarH, L::kDepth + 1);
    bar->SetValueSilently(0);
    c->progressBar = bar;
    // The controller gets the count but not the "/ 3" beside it. That total is fixed text, so a
    // different goal must be changed here too.
    c->LabelCurrentCode = Text("CurrentCode", tab, L::kCount, "0", 32, L::kDepth, InkOf(L::kInk, true, 60));
    Text("CodeTotal", tab, L::kCount + Vector3{40, 0, 0}, "/ 3", 28, L::kDepth, InkOf(L::kSoft, false, 60));
    c->LabelRewards = Text("Rewards", tab, L::kRewards, "", 26, L::kDepth, InkOf(L::kSoft));
    c->LabelEnterID = Text("EnterId", tab, L::kEnterId, "", 28, L::kDepth, InkOf(L::kInk));
    eng::UILabel* shown = nullptr;
    c->InputFriendID = Field(tab, "InputFriendID", L::kFriendInput, TabRecomCtrl::kCodeLimit, &shown);
    c->LabelFriendID = shown;
    GameObject* submit = Button("SummitButton", tab, L::kFriendSubmit, L::kSubmit, " ",
                                Call(c, "Summit", &TabRecomCtrl::Summit));
    c->LabelSummit = Caption(submit);
    return c;
}

TabFaceCtrl* OptionTabs::BuildFaceTab(GameObject* tab) {
    auto* c = tab->AddComponent<TabFaceCtrl>();
    GameObject* badge = Picture("Badge", tab, L::kBadge, "opt_social", 180, 180, L::kDepth);
    Picture("Heart", badge, {}, "opt_heart", 110, 110, L::kDepth + 1);
    c->LabelText = Text("LabelText", tab, L::kFaceText, "", 32, L::kDepth, TwoLines(L::kInk, true));
    GameObject* like = Button("LikeItButton", tab, L::kLikeIt, L::kSubmit, " ",
                              Call(c, "FaceBookLike", &TabFaceCtrl::FaceBookLike));
    c->LabelLikeIt = Caption(like);
    // Over the tab's contents, its button included, while the reward is given.
    GameObject* block = Blocker("FaceBookTouch", tab, L::kDepth + 10, L::kTabW, L::kTabH, L::kTabArea);
    // Hidden until the controller, which receives it next, turns it on. At depth 30 it lies above
    // the like button, which starts from 22.
    block->SetActive(false);
    c->objFaceBookTouch = block;
    return c;
}

// Returns the pop-up's controller and, when `event` is given, also stores it there. With a null
// `event` the pop-up is still built, and the caller has to keep the result.
StoreBoxPopUp* OptionTabs::BuildEventBoxPopUp(GameObject* root, int depth, TabEventCtrl* event,
                                              CashGoldMgr* bar) {
    GameObject* pop = Obj("EventBoxPopUp", root);
    auto* opener = pop->AddComponent<StoreBoxPopUp>();
    pop->AddComponent<eng::Animator>()->set_controller("StoreBoxPopUp");
    // Needs the opener to exist already, as the builder is given both it and the object it sits
    // on.
    BoxOpenBuilder::Build(pop, opener, depth, true);
    opener->cashgoldMgr = bar;
    pop->SetActive(false);
    if (event) event->objBoxPopUp = opener;
    return opener;
}
