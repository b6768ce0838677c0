/*
 * Builds the character information pop-ups as object trees: one shared board, plus the parts that
 * the get, lock and unlock variants add. Register hands three builders to the resource table,
 * while BuildStorePackagePopUp creates a further pop-up directly under a given parent. In each
 * case the component is added first, BuildBase makes the board and fills the base fields, and the
 * variant's own parts follow. Alternative parts start hidden and are handed to the components
 * through fields or under shared names, so renaming or moving a child can break a lookup.
 */
#include "scenes/InfoPopUpTemplates.h"

#include <string>

#include "common/AniMgr.h"
#include "common/InfoPopUpNames.h"
#include "common/LevelBarNames.h"
#include "common/MessageNames.h"
#include "common/SceneNames.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/res/Resources.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UINames.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "rewards/BakeryMgr.h"
#include "rewards/InAppPurchaser.h"
#include "scenes/CommonTemplates.h"
#include "scenes/SceneKit.h"
#include "screens/InfoGetButtonCtrl.h"
#include "screens/InfoPopUpGet.h"
#include "screens/InfoPopUpLock.h"
#include "screens/InfoPopUpMgr.h"
#include "screens/InfoPopUpUnlock.h"
#include "screens/InfoPopUp_Store_Unlock.h"

using namespace kit;
using eng::GameObject;
using eng::Vector3;

namespace {

// One board for every variant: figure and grade on top, the level bar, the skill frames, the explanation,
// the buttons at the bottom.
namespace L {
// Used both as the panel's depth and as the figure's sorting layer; the two must stay equal for
// the figure to draw with its board.
constexpr int kDepth = 60;
constexpr Vector3 kClose{255, 445, 0};
constexpr Vector3 kDeck{-165, 300, 0};
constexpr Vector3 kName{90, 380, 0};
constexpr Vector3 kGrade{90, 318, 0};
constexpr Vector3 kLevelBar{100, 250, 0};
constexpr Vector3 kFrames{0, 70, 0};
constexpr Vector3 kExplain{0, -175, 0};
constexpr Vector3 kButtons{0, -395, 0};
const ButtonLook kCloseLook{"fe_close", 70, 70, 8};
const eng::Color kInk = Hex("#5B2A4A");
const eng::Color kWhite = eng::Color::white();
const eng::Color kYellow = Hex("#FFD54A");
const Ink kText{kInk, false, 480, 14};
}  // namespace L

// The pair is the key from which child names are made; the sprite and the two words are what those
// children show. Both languages share one sprite and differ only in the word.
struct GradeWord {
    std::string_view pair;
    const char* sprite;
    const char* en;
    const char* ko;
};
// The order matters: StoreButton matches its list of fields to this table by position, so a new or
// moved row needs the same change there.
constexpr GradeWord kGrades[] = {{InfoPopUpNames::kGorgeous, "ingame_lvbox_gorgeous", "GORGEOUS", "고저스"},
                                 {InfoPopUpNames::kSavory, "ingame_lvbox_savory", "SAVORY", "세이버리"},
                                 {InfoPopUpNames::kTasty, "ingame_lvbox_tasty", "TASTY", "테이스티"}};

// A skill box: its grade box with the level number and its text. The next level's box keeps its own look.
GameObject* SkillBox(std::string_view name, GameObject* frame, Vector3 at, int w, int h, bool wide,
                     bool next = false) {
    // The wide form puts the grade at the left and the text beside it; the narrow form stacks the
    // grade over the text. In the wide form the grade ends at -190 + 43 = -147 and the text begins
    // at 50 - 180 = -130, so they do not overlap.
    GameObject* box = Picture(name, frame, at, next ? "coll_next_box" : "ch_popup_nxtlv_nomal", w, h, 3);
    GameObject* grade = Picture(InfoPopUpNames::kGrade, box, wide ? Vector3{-190, 0, 0} : Vector3{0, 48, 0},
                                next ? "coll_next_grade" : "ingame_lvbox_tasty", 86, 58, 4);
    eng::UILabel* num = Text(InfoPopUpNames::kLvNumText, grade, {}, "1", 30, 5, {L::kWhite, true, 80, 8});
    Outlined(num, Hex("#8059A5"));
    Text(InfoPopUpNames::kSkillText, box, wide ? Vector3{50, 0, 0} : Vector3{0, -24, 0}, "", 22, 4,
         {L::kInk, false, wide ? 360 : 210, 60});
    return box;
}

// Label "Label" under a scroll-like text area `name`, optionally under a "Grid".
eng::UILabel* TextArea(const char* name, GameObject* parent, Vector3 at, int h, bool grid) {
    // The label hangs either directly under the area or one level deeper under the grid, which
    // changes the path by which it can be found. The label is returned, not the area, because
    // callers store it in a component field.
    GameObject* view = Obj(name, parent, at);
    GameObject* holder = grid ? Obj(eng::UINames::kGrid, view) : view;
    return Text(eng::UINames::kLabel, holder, {}, "", 22, 5, {L::kInk, false, 470, h - 28});
}

GameObject* Button2(const char* name, GameObject* parent, Vector3 at, const char* sprite,
                    eng::EventDelegate handler) {
    // Starts hidden because several of these buttons are stacked on the same spot, and the one
    // that fits is to be switched on later.
    GameObject* b = Picture(name, parent, at, sprite, 280, 84, 6);
    Clickable(b, std::move(handler));
    b->SetActive(false);
    return b;
}

// The parts every variant shares; the board is made without a parent, so it carries its own panel.
void BuildBase(GameObject& root, InfoPopUpBase* base, bool closeHides) {
    // Needs the variant's component to exist already, since the parts are written into its fields
    // as they are made. With closeHides set, no close button is added and the caller must supply
    // one.
    root.AddComponent<eng::UIPanel>()->set_depth(L::kDepth);
    // The full-screen collider keeps touches beside the board from reaching what lies behind it.
    Picture("Dim", &root, {}, "fe_dim", kScreenWidth, kScreenHeight, 0)->AddComponent<eng::BoxCollider>();
    base->ObjBG = Picture("BG", &root, {}, "ch_popup_board_normal", 640, 1000, 1);
    base->ObjDeck = Picture("Deck", &root, L::kDeck, "deck", 200, 220, 2);
    GameObject* fig = Obj("Figure", base->ObjDeck.get(), {0, 16, 0});
    auto* skel = fig->AddComponent<eng::SkeletonAnimation>();
    // The skeleton is ordered by layer and order instead of widget depth. Order 4 places it above
    // the deck picture at 2.
    skel->set_sortingLayer(L::kDepth);
    skel->set_sortingOrder(4);
    base->charAni = skel;
    base->CharName = Text("CharName", &root, L::kName, "", 40, 3, {L::kInk, true, 340});
    GameObject* grades = Obj(InfoPopUpNames::kGradeBar, &root, L::kGrade);
    // Makes 3 x 2 = 6 pictures on one spot, one for each grade and language, all hidden. Each is
    // named through GradeSprite, so the matching one can be picked by name.
    for (const GradeWord& g : kGrades)
        for (bool ko : {false, true}) {
            GameObject* pic =
                Picture(InfoPopUpNames::GradeSprite(g.pair, ko), grades, {}, g.sprite, 200, 46, 3);
            Text(eng::UINames::kLabel, pic, {}, ko ? g.ko : g.en, 26, 4, {L::kWhite, true, 190});
            pic->SetActive(false);
        }
    // Shares the spot of the grade pictures and stays empty here; the visible words belong to
    // those pictures.
    base->GradeLabel = Text("GradeLabel", &root, {90, 318, 0}, "", 20, 3, {L::kInk, true, 10});

    GameObject* bar = Picture("ObjLevelbar", &root, L::kLevelBar, "fe_level_bar_bg", 300, 34, 3);
    auto* pb = bar->AddComponent<eng::UIProgressBar>();
    // Background and fill have the same 300 by 34 size, so a full bar covers its background
    // exactly. The fill is one depth higher, and the counts lie above both.
    pb->backgroundWidget = bar->GetComponent<eng::UISprite>();
    pb->foregroundWidget = Sprite(Obj("Foreground", bar), "coll_bar_fill", 300, 34, 4);
    Picture(LevelBarNames::kCharLevelImage, bar, {-160, 0, 0}, "ch_level_bar", 56, 56, 5);
    Picture("LevelCircle", bar, {-160, 0, 0}, "fe_level_circle", 42, 42, 6);
    Text(LevelBarNames::kCharLevelLabel, bar, {-160, 0, 0}, "1", 30, 7, {L::kInk, true, 50});
    // The count is split into three labels at -30, 10 and 50, read as current / all. The MAX label
    // takes the middle spot and starts hidden, as it stands in place of the count.
    Text(LevelBarNames::kCurrentCharLabel, bar, {-30, 0, 0}, "0", 24, 6, {L::kWhite, true, 80});
    Text(LevelBarNames::kLabelSlush, bar, {10, 0, 0}, "/", 24, 6, {L::kWhite, true, 20});
    Text(LevelBarNames::kAllCharLabel, bar, {50, 0, 0}, "0", 24, 6, {L::kWhite, true, 80});
    // Dark on the full bar's orange.
    Text(LevelBarNames::kMaxLabel, bar, {10, 0, 0}, "MAX", 26, 6, {L::kInk, true, 120})
        ->gameObject()
        ->SetActive(false);
    base->ObjLevelbar = bar;

    // The single wide box and the pair of boxes below occupy the same place and both start hidden;
    // they are alternatives, so only one should be shown at a time.
    GameObject* one = Obj("OneLevelSkill", &root, L::kFrames);
    GameObject* oneBox = SkillBox(InfoPopUpNames::kCurrentSkill, one, {}, 560, 170, true);
    base->ObjOneLevelSkill = one;
    // The lookup result is used at once, so SkillBox must keep its text as a direct child under
    // this name.
    base->ObjOneLevelSkillText = oneBox->transform()->Find(InfoPopUpNames::kSkillText)->gameObject();
    one->SetActive(false);
    GameObject* two = Obj("LevelUpSkill", &root, L::kFrames);
    SkillBox(InfoPopUpNames::kCurrentSkill, two, {-160, 0, 0}, 240, 190, false);
    SkillBox(InfoPopUpNames::kNextSkill, two, {160, 0, 0}, 240, 190, false, true);
    // The arrows fill the gap between the boxes, which runs from -160 + 120 = -40 to 160 - 120 =
    // 40; together they span -23 to 27.
    GameObject* arrows = Obj(InfoPopUpNames::kArrow, two);
    Picture(InfoPopUpNames::kArrow1, arrows, {-10, 0, 0}, "coll_skill_arrow", 26, 34, 5);
    Picture(InfoPopUpNames::kArrow2, arrows, {14, 0, 0}, "coll_skill_arrow", 26, 34, 5);
    base->ObjLevelUpSkill = two;
    two->SetActive(false);

    // Parts that every variant needs must be built above this exit, because the store's pop-up
    // leaves here and adds a close button bound to its own method.
    if (closeHides) return;
    Button(SceneNames::kCloseButton, &root, L::kClose, L::kCloseLook, "X",
           Call(base, MessageNames::kCloseInfoPopUp, &InfoPopUpBase::CloseInfoPopUp));
}

// The store button with its word pictures by grade and language.
GameObject* StoreButton(GameObject* parent, InfoPopUpBase* base) {
    GameObject* b = Button2("BakeryButton", parent, L::kButtons, "all_button",
                            Call(base, "GoBakery", &InfoPopUpBase::GoBakery));
    auto* ctrl = b->AddComponent<InfoGetButtonCtrl>();
    ctrl->infoBase = base;
    // The fields are listed by grade, English before Korean, exactly as the loops below visit
    // them. Savory in Korean, for example, is index 1 * 2 + 1 = 3, which is objKoSav.
    eng::Ref<GameObject>* outs[] = {&ctrl->objEnGor, &ctrl->objKoGor, &ctrl->objEnSav,
                                    &ctrl->objKoSav, &ctrl->objEnTas, &ctrl->objKoTas};
    int i = 0;
    for (const GradeWord& g : kGrades)
        for (bool ko : {false, true}) {
            // The name carries the grade and language, while the text depends on the language
            // alone. All six words overlap, so each is hidden until one is chosen.
            GameObject* word = Text(std::string("Word_").append(g.pair).append(ko ? "_Ko" : "_En"), b, {},
                                    ko ? "상점" : "STORE", 32, 7, {L::kWhite, true, 260})
                                   ->gameObject();
            word->SetActive(false);
            *outs[i++] = word;
        }
    return b;
}

void BuildGet(GameObject& root) {
    auto* pop = root.AddComponent<InfoPopUpGet>();
    BuildBase(root, pop, false);
    GameObject* explain = Obj("Explain", &root, L::kExplain);
    pop->BGExplain = Picture("BGExplain", explain, {}, "coll_story_bg", 540, 250, 2);
    pop->StoryLabel = Text("StoryLabel", explain, {}, "", 24, 4, L::kText);
    // A fixed height of 220 inside the 250 high picture leaves 15 free above and below the story.
    pop->StoryLabel->set_height(220);
    pop->ObjBakeryButton = StoreButton(&root, pop);
}

void BuildLock(GameObject& root) {
    auto* pop = root.AddComponent<InfoPopUpLock>();
    BuildBase(root, pop, false);
    GameObject* explain = Obj("Explain", &root, L::kExplain);
    // The shade lies at depth 1 behind two boxes of 140: the story box covers 2 to 142 and the
    // lock box -152 to -12, which leaves a gap of 14 between them.
    pop->SprLockBG = Sprite(Obj("LockBGShade", explain), "coll_story_bg", 560, 300, 1);
    pop->StoryBG = Picture("StoryBG", explain, {0, 72, 0}, "coll_story_bg", 540, 140, 2);
    pop->LockBG = Picture("LockBG", explain, {0, -82, 0}, "coll_story_bg", 540, 140, 2);
    pop->ObjStoryScrollView = Obj("StoryScrollView", explain, {0, 72, 0});
    // Only the scroll view is kept in a field; this label is reached through it by the grid and
    // label names. The lock text below follows the same pattern.
    Text(eng::UINames::kLabel, Obj(eng::UINames::kGrid, pop->ObjStoryScrollView.get()), {}, "", 22, 5,
         {L::kInk, false, 480, 100});
    pop->ObjLockScrollView = Obj("LockScrollView", explain, {0, -82, 0});
    Text(eng::UINames::kLabel, Obj(eng::UINames::kGrid, pop->ObjLockScrollView.get()), {}, "", 22, 5,
         {L::kInk, false, 480, 100});
    pop->SprStoryScrollBar =
        Sprite(Obj("StoryScrollBar", explain, {262, 72, 0}), "coll_scroll_bar", 8, 120, 3);
    pop->SprLockScrollBar =
        Sprite(Obj("LockScrollBar", explain, {262, -82, 0}), "coll_scroll_bar", 8, 120, 3);
    // This variant builds no store button, so code that uses the field has to allow for null.
    pop->ButtonBakery = nullptr;
}

// The obtainable variant's explanations and buttons, for the collection's and the store's.
void BuildUnlockParts(GameObject& root, InfoPopUpUnlock* pop, eng::EventDelegate priceHandler) {
    // Prepares two alternative explanations, one plain text or a description with a separate
    // condition, and three alternative buttons. All of them start hidden. The handler passed in
    // goes to the dollar button alone; the other two buttons lead to GoBakery in both uses.
    GameObject* explain = Obj("Explain", &root, L::kExplain);
    GameObject* plain = Obj("UnlockScrollView", explain);
    Picture(InfoPopUpNames::kCharacterExplain, plain, {}, "coll_story_bg", 540, 250, 2);
    pop->LabelUnlockExplain =
        Text(eng::UINames::kLabel, Obj(eng::UINames::kGrid, Obj("UnLockCharExplainScrollView", plain)), {},
             "", 24, 4, {L::kInk, false, 480, 190});
    pop->SprUnlockScrollBar = Sprite(Obj("ScrollBar", plain, {262, 0, 0}), "coll_scroll_bar", 8, 220, 3);
    plain->SetActive(false);
    pop->ObjUnlockScrollView = plain;
    GameObject* purchase = Obj("UnlockScrollViewPurchase", explain);
    Picture(InfoPopUpNames::kCharacterExplain, purchase, {}, "coll_story_bg", 540, 250, 2);
    pop->LabelCharExplain = TextArea("CharExplainScrollView", purchase, {0, 55, 0}, 130, false);
    pop->LabelGetCondition = TextArea("GetConditionScrollView", purchase, {0, -70, 0}, 110, false);
    // Each scroll bar shares the y of its text area and is 20 shorter: the area of 130 gets a bar
    // of 110, the area of 110 one of 90.
    pop->SprUnlockScrollBarPurchase =
        Sprite(Obj("ScrollBar", purchase, {262, 55, 0}), "coll_scroll_bar", 8, 110, 3);
    pop->SprUnlockScrollBarPurchaseCondition =
        Sprite(Obj("ConditionScrollBar", purchase, {262, -70, 0}), "coll_scroll_bar", 8, 90, 3);
    purchase->SetActive(false);
    pop->ObjUnlockScrollViewPurchase = purchase;

    pop->ObjBakeryButton = StoreButton(&root, pop);
    // Stands on the same spot as the store and dollar buttons, so no two of the three should be
    // visible together.
    GameObject* cash = Button2("CashButton", &root, L::kButtons, "fe_start_button",
                               Call(pop, "GoBakery", &InfoPopUpBase::GoBakery));
    GameObject* inner = Obj("Cash", cash);
    Picture("Icon", inner, {-60, 0, 0}, "icon_jellybean", 40, 40, 7);
    pop->LabelCashPrice = Text(eng::UINames::kLabel, inner, {20, 0, 0}, "", 34, 7, {L::kWhite, true, 160});
    pop->ObjCashButton = cash;
    // The handler is moved into this button and must not be used again afterwards.
    GameObject* dollar =
        Button2("DollarButton", &root, L::kButtons, "fe_start_turn_button", std::move(priceHandler));
    pop->LabelDollarPrice = Text("DollarLabel", dollar, {}, "", 34, 7, {L::kWhite, true, 240});
    pop->ObjDollarButton = dollar;
}

void BuildUnlock(GameObject& root) {
    auto* pop = root.AddComponent<InfoPopUpUnlock>();
    BuildBase(root, pop, false);
    // Here the dollar button leads to the store through GoBakery, whereas the store's own pop-up
    // binds it to BuyButton.
    BuildUnlockParts(root, pop, Call(pop, "GoBakery", &InfoPopUpBase::GoBakery));
}

}  // namespace

namespace InfoPopUpTemplates {

// The keys belong to InfoPopUpMgr, so registration uses the same constants as that class. The
// builders are only stored here and receive their root object later.
void Register() {
    eng::Resources::RegisterTemplate(InfoPopUpMgr::kGetTemplate, BuildGet);
    eng::Resources::RegisterTemplate(InfoPopUpMgr::kUnlockTemplate, BuildUnlock);
    eng::Resources::RegisterTemplate(InfoPopUpMgr::kLockTemplate, BuildLock);
}

// Creates the skeleton table only if no object with the AniMgr name is found, so an existing one
// is kept. Unlike the templates, this pop-up is built at once and handed back hidden, and the
// caller has to activate it.
GameObject* BuildStorePackagePopUp(GameObject* parent, BakeryMgr* bakery) {
    // The figure's skeletons, which the store has no other use for.
    if (!GameObject::Find(SceneNames::kAniMgr))
        AssignCharSkeletons(*GameObject::Create(std::string(SceneNames::kAniMgr))->AddComponent<AniMgr>());
    GameObject* root = Obj("LimitCharPopUp", parent);
    auto* pop = root->AddComponent<InfoPopUp_Store_Unlock>();
    // The store's manager and the purchaser are set before any button is bound, so they are in
    // place by the time a click arrives.
    pop->bakeMgr = bakery;
    pop->inapp = InAppPurchaser::Instance();
    // Passing true leaves out the shared close button; the one added next calls CloseStoreButton
    // instead of CloseInfoPopUp.
    BuildBase(*root, pop, true);
    Button(SceneNames::kCloseButton, root, L::kClose, L::kCloseLook, "X",
           Call(pop, "CloseStoreButton", &InfoPopUp_Store_Unlock::CloseStoreButton));
    BuildUnlockParts(*root, pop, Call(pop, MessageNames::kBuyButton, &InfoPopUp_Store_Unlock::BuyButton));
    root->SetActive(false);
    return root;
}

}  // namespace InfoPopUpTemplates
