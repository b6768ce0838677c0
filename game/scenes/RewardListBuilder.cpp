/*
 * Builds the user-level reward list, the total-score list and the prize pop-up, and registers the
 * row and item templates the lists use. Frame makes the common pop-up and its manager, Scroll the
 * clipped list and PreviewBlock the next-reward card, and the parts are stored in the manager's
 * fields. Rows and items are referred to by name, so RegisterTemplates has to run before a manager
 * creates rows. BuildMain puts all three pop-ups on the main screen and leaves them switched off.
 */
#include "scenes/RewardListBuilder.h"

#include "common/MessageNames.h"
#include "common/RewardListNames.h"
#include "common/SceneNames.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/res/Resources.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UINames.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "rewards/PrizeMainRewardCtrl.h"
#include "rewards/RewardHost.h"
#include "rewards/TotalNextReward.h"
#include "rewards/TotalRewardMgr.h"
#include "rewards/TotalScrollItem.h"
#include "rewards/UserNextReward.h"
#include "rewards/UserRewardMgr.h"
#include "rewards/UserScrollItem.h"
#include "scenes/BoxOpenBuilder.h"
#include "scenes/SceneKit.h"
#include "screens/Main.h"

using namespace kit;
using eng::GameObject;

namespace {

namespace L {
constexpr const char* kUserRow = "RewardRow_User";
constexpr const char* kTotalRow = "RewardRow_Total";
constexpr const char* kBoxItem = "RewardItem_Box";
constexpr const char* kGoldItem = "RewardItem_Gold";
constexpr const char* kCashItem = "RewardItem_Cash";
// A row is 130 high and the step 140, which leaves 10 between rows; the list height of 560 below
// holds exactly four steps.
constexpr int kRowWidth = 600, kRowHeight = 130, kRowGap = 140;
constexpr float kItemsX = 60;
constexpr eng::Vector3 kBadge{-225, 0, 0};
constexpr eng::Vector3 kRoof{0, 500, 0};
constexpr eng::Vector3 kLevelBlock{0, 380, 0};
constexpr eng::Vector3 kList{0, -20, 0};
constexpr eng::Vector3 kPreview{0, -440, 0};
constexpr eng::Vector3 kClose{0, -560, 0};
constexpr int kListWidth = 620, kListHeight = 560;
constexpr eng::Vector3 kTimes{-8, -34, 0}, kCount{-6, -34, 0};
constexpr eng::Vector3 kScoreCaption{0, 410, 0}, kScore{0, 360, 0};
constexpr eng::Vector3 kListLevelCaption{170, 300, 0}, kListLevel{260, 300, 0};
constexpr float kItemStep = 120;
const ButtonLook kCloseLook{"fe_small_button", 200, 70, 6};
const eng::Color kInk = Hex("#5B2A4A");
const eng::Color kWhite = eng::Color::white();
const eng::Color kPink = Hex("#E0447A");
}  // namespace L

// The three item templates differ only in the sprite. The child names are the same, so code that
// finds a child by name works on each.
void Item(GameObject& item, const char* sprite) {
    Picture(RewardListNames::kItemImage, &item, {0, 10, 0}, sprite, 70, 60, 6);
    // The sign ends where the count begins, however many digits the count has.
    Text(RewardListNames::kItemTimes, &item, L::kTimes, "x", 22, 7, {L::kInk, true, 20})
        ->set_pivot(eng::UIWidget::Pivot::Right);
    Text(RewardListNames::kItemCount, &item, L::kCount, "0", 24, 7, {L::kInk, true, 90})
        ->set_pivot(eng::UIWidget::Pivot::Left);
}

// Anchors for one item or three, and for two, as children of `parent` around x.
template <class T>
void Anchors(GameObject* parent, T* at, float x) {
    // With x at 60 and a step of 120, three items stand at -60, 60 and 180, and two at 0 and 120;
    // either set is centred on x. T can be a row or a preview as long as it has these fields.
    at->PosReward_1 = Obj("PosReward_1", parent, {x - L::kItemStep, 0, 0});
    at->PosReward_2 = Obj("PosReward_2", parent, {x, 0, 0});
    at->PosReward_3 = Obj("PosReward_3", parent, {x + L::kItemStep, 0, 0});
    at->Pos2_Reward_1 = Obj("Pos2_Reward_1", parent, {x - L::kItemStep / 2, 0, 0});
    at->Pos2_Reward_2 = Obj("Pos2_Reward_2", parent, {x + L::kItemStep / 2, 0, 0});
    at->objBoxItem = {L::kBoxItem};
    at->objGoldItem = {L::kGoldItem};
    at->objCashItem = {L::kCashItem};
}

// Takes the base type, so the user and total rows get the same look and wiring and differ just in
// the component their template adds.
void Row(GameObject& row, RewardScrollItem* item) {
    // The three backgrounds share place, size and depth, so no more than one of them should be
    // shown at a time.
    item->objRewardBG = Picture("RewardBG", &row, {}, "reward_row_on", L::kRowWidth, L::kRowHeight, 2);
    item->objRewardGetBG = Picture("RewardGetBG", &row, {}, "reward_row_got", L::kRowWidth, L::kRowHeight, 2);
    item->objRewardlockBG =
        Picture("RewardLockBG", &row, {}, "reward_row_lock", L::kRowWidth, L::kRowHeight, 2);
    GameObject* badge = Picture("Badge", &row, L::kBadge, "user_lv_yet", 90, 90, 4);
    // Despite its name, the field holds the badge's sprite; the number is the label below, a child
    // of the badge.
    item->objTurn = badge->GetComponent<eng::UISprite>();
    Text(RewardListNames::kTurnLabel, badge, {}, "0", 30, 5, {L::kWhite, true, 86});
    item->objLock = Picture("Lock", &row, {250, 30, 0}, "locked", 40, 40, 8);
    Anchors(&row, item, L::kItemsX);
    // Depth 9 puts the touch area over the row's other parts, so a tap anywhere on the row calls
    // ChangeGet while the area is shown. It needs its own drag component, or a drag that starts on
    // it would not move the list.
    GameObject* touch = Blocker("GetTouch", &row, 9, L::kRowWidth, L::kRowHeight);
    Clickable(touch, Call(item, MessageNames::kChangeGet, &RewardScrollItem::ChangeGet));
    touch->AddComponent<eng::UIDragScrollView>();
    item->objGetTouch = touch;
    // The row starts without background, lock or touch area; whoever fills it has to turn on what
    // its state calls for.
    for (auto* g : {item->objRewardBG.get(), item->objRewardGetBG.get(), item->objRewardlockBG.get(),
                    item->objLock.get(), touch})
        g->SetActive(false);
    // The whole row takes drags, whatever look it has.
    row.AddComponent<eng::BoxCollider>()->size = {L::kRowWidth, L::kRowHeight, 0};
    row.AddComponent<eng::UIDragScrollView>();
}

GameObject* Scroll(GameObject* pop, int depth, eng::Ref<GameObject>& out) {
    GameObject* sv = Obj(eng::UINames::kScrollView, pop, L::kList);
    auto* panel = sv->AddComponent<eng::UIPanel>();
    // One above the pop-up's own panel, so the rows draw over the body, and the clipping applies
    // to the list alone.
    panel->set_depth(depth + 1);
    panel->set_clipping(eng::UIPanel::Clipping::SoftClip);
    panel->SetClipRegion({0, 0}, {L::kListWidth, L::kListHeight});
    auto* scroll = sv->AddComponent<eng::UIScrollView>();
    scroll->movement = eng::UIScrollView::Movement::Vertical;
    // Over the dim, under the rows: a drag or a wheel turn between and beside the rows moves the list too.
    GameObject* area = Blocker("DragArea", pop, 1, L::kListWidth, L::kListHeight, L::kList);
    // The drag area is a sibling of the scroll view, not a child, so it is given the scroll view
    // directly.
    area->AddComponent<eng::UIDragScrollView>()->scrollView = scroll;
    // Puts the first row just inside the top edge: 560 / 2 - 140 / 2 = 210, so the 130-high row
    // covers 145 to 275, under the edge at 280. The next ones stand at 70, -70 and -210, where the
    // fourth ends at -275.
    GameObject* gridGo = Obj(eng::UINames::kGrid, sv, {0, L::kListHeight / 2.f - L::kRowGap / 2.f, 0});
    auto* grid = gridGo->AddComponent<eng::UIGrid>();
    grid->arrangement = eng::UIGrid::Arrangement::Vertical;
    grid->cellHeight = L::kRowGap;
    grid->cellWidth = L::kRowWidth;
    out = sv;
    return sv;
}

// A list's pop-up under `holder` with its manager, which gets the roof, the title and the row template.
template <class Mgr>
Mgr* Frame(GameObject* holder, std::string_view name, int depth, const char* rowTemplate) {
    GameObject* pop = Obj(name, holder);
    pop->AddComponent<eng::UIPanel>()->set_depth(depth);
    // The collider on the full-screen dim keeps taps from the screen behind the pop-up.
    Picture("Dim", pop, {}, "fe_dim", kScreenWidth, kScreenHeight, 0)->AddComponent<eng::BoxCollider>();
    Picture("Body", pop, {0, -20, 0}, "fe_popup", 680, 1180, 1);
    GameObject* roofGo = Obj("Roof", pop, L::kRoof);
    eng::SkeletonAnimation* roof = Skeleton(roofGo, "RewardRoof");
    roof->set_sortingOrder(2);
    eng::UILabel* title = Outlined(Text("Title", roofGo, {}, "", 40, 4, {L::kWhite, true, 520}), L::kInk);
    // The pop-up is still active when it is returned; the caller adds the rest and then hides it.
    auto* mgr = pop->AddComponent<Mgr>();
    mgr->skelroofAni = roof;
    mgr->labelRewards = title;
    mgr->rowTemplate = {rowTemplate};
    return mgr;
}

// Preview comes first because the caller has to name it, while Mgr is deduced from the argument.
template <class Preview, class Mgr>
void PreviewBlock(GameObject* pop, Mgr* mgr) {
    GameObject* p = Obj("NextReward", pop, L::kPreview);
    Picture("Card", p, {}, "fe_card", 600, 150, 2);
    Text("Caption", p, {-230, 30, 0}, Key{"Reward_Next"}, 22, 3, {L::kInk, true, 120});
    mgr->objNextTurnLabel =
        Text("NextTurnLabel", p, {-230, -12, 0}, "0", 36, 3, {L::kInk, true, 120})->gameObject();
    auto* preview = p->AddComponent<Preview>();
    // Same x as in the rows, so the preview's items line up with those in the list above.
    Anchors(p, preview, L::kItemsX);
    mgr->objNextReward = p;
}

}  // namespace

void RewardListBuilder::RegisterTemplates() {
    eng::Resources::RegisterTemplate(L::kBoxItem, [](GameObject& g) { Item(g, "reward_silver"); });
    eng::Resources::RegisterTemplate(L::kGoldItem, [](GameObject& g) { Item(g, "reward_item_gold"); });
    eng::Resources::RegisterTemplate(L::kCashItem, [](GameObject& g) { Item(g, "reward_item_cash"); });
    eng::Resources::RegisterTemplate(L::kUserRow,
                                     [](GameObject& g) { Row(g, g.AddComponent<UserScrollItem>()); });
    eng::Resources::RegisterTemplate(L::kTotalRow,
                                     [](GameObject& g) { Row(g, g.AddComponent<TotalScrollItem>()); });
}

void RewardListBuilder::BuildPrizePopUp(GameObject* root, RewardHost* host, int depth) {
    GameObject* pop = Obj("PrizePopUp", root);
    auto* opener = pop->AddComponent<PrizeMainRewardCtrl>();
    pop->AddComponent<eng::Animator>()->set_controller("MainPrizePopUp");
    BoxOpenBuilder::Build(pop, opener, depth, false);
    pop->SetActive(false);
    host->objPrizePopUp = pop;
}

// `stage` picks which of the manager's two host fields receives `host`; the other is left alone.
// BuildMain passes false, which sets mainMgr. The pop-up is returned for the caller to store,
// unlike the prize pop-up, which is written into the host.
GameObject* RewardListBuilder::BuildTotalPopUp(GameObject* root, RewardHost* host, bool stage, int depth) {
    auto* mgr = Frame<TotalRewardMgr>(Obj("TotalRewardHolder", root), RewardListNames::kTotalRewardPopUp,
                                      depth, L::kTotalRow);
    GameObject* pop = mgr->gameObject();
    (stage ? mgr->StageMgr : mgr->mainMgr) = host;
    Text("ScoreCaption", pop, L::kScoreCaption, Key{"Reward_TotalScore"}, 30, 3, {L::kInk, true, 400});
    mgr->labelTotalScore = Text("Score", pop, L::kScore, "0", 44, 3, {L::kPink, true, 300});
    Scroll(pop, depth, mgr->objScrollView);
    PreviewBlock<TotalNextReward>(pop, mgr);
    Button(SceneNames::kCloseButton, pop, L::kClose, L::kCloseLook, Key{"Main_Close"},
           Call(mgr, MessageNames::kCloseTotalPopUp, &TotalRewardMgr::CloseTotalPopUp));
    pop->SetActive(false);
    return pop;
}

void RewardListBuilder::BuildMain(GameObject* root, Main* main, int depth) {
    auto* mgr = Frame<UserRewardMgr>(Obj("UserRewardHolder", root), RewardListNames::kUserRewardPopUp, depth,
                                     L::kUserRow);
    GameObject* pop = mgr->gameObject();
    mgr->mainMgr = main;
    GameObject* block = Obj("UserLevel", pop, L::kLevelBlock);
    Text("LvCaption", block, {-250, 0, 0}, "LV", 26, 3, {L::kInk, true, 60});
    mgr->UserLevelLabel = Text("Level", block, {-200, 0, 0}, "1", 36, 3, {L::kInk, true, 80});
    GameObject* bar = Obj("ExpBar", block, {40, 0, 0});
    auto* slider = bar->AddComponent<eng::UIProgressBar>();
    // Ground and fill have the same 340 x 30 size and the fill is one depth higher, so a full bar
    // covers its ground exactly.
    slider->backgroundWidget = Sprite(bar, "fe_bar_bg", 340, 30, 3);
    slider->foregroundWidget = Sprite(Obj("Foreground", bar), "fe_bar_fg", 340, 30, 4);
    mgr->UserLevelSlider = slider;
    // Outlined: the numbers and the mark stand over the bar's light fill as well as its dark ground.
    mgr->UserLevelCurrentExpLabel =
        Outlined(Text("CurrentExp", bar, {-50, 0, 0}, "0", 22, 5, {L::kWhite, true, 90}), L::kInk);
    mgr->objUserSlush =
        Outlined(Text("Slash", bar, {}, "/", 22, 5, {L::kWhite, true, 20}), L::kInk)->gameObject();
    mgr->UserLevelNextExpLabel =
        Outlined(Text("NextExp", bar, {50, 0, 0}, "0", 22, 5, {L::kWhite, true, 90}), L::kInk);
    mgr->objUserMax =
        Outlined(Text("Max", bar, {}, "MAX", 24, 5, {L::kWhite, true, 100}), L::kInk)->gameObject();
    // MAX stands on the slash's spot and, 100 wide, runs into both numbers, so it starts hidden
    // and those three have to be hidden when it shows.
    mgr->objUserMax->SetActive(false);
    Text("ListLevelCaption", pop, L::kListLevelCaption, Key{"Reward_MyLevel"}, 22, 3, {L::kInk, true, 140});
    mgr->labelListLevel = Text("ListLevel", pop, L::kListLevel, "1", 26, 3, {L::kInk, true, 60});
    Scroll(pop, depth, mgr->objScrollView);
    PreviewBlock<UserNextReward>(pop, mgr);
    GameObject* close = Button(SceneNames::kCloseButton, pop, L::kClose, L::kCloseLook, Key{"Main_Close"},
                               Call(mgr, "CloseUserPopUp", &UserRewardMgr::CloseUserPopUp));
    // Added beside the handler that Button already set, not in its place: one tap calls both
    // CloseUserPopUp and CloseUserRewardPopUp.
    eng::EventDelegate::Add(
        close->GetComponent<eng::UIButton>()->onClick,
        Call(mgr, MessageNames::kCloseUserRewardPopUp, &UserRewardMgr::CloseUserRewardPopUp));
    pop->SetActive(false);
    main->UserRewardPopUp = pop;
    main->TotalRewardPopUp = BuildTotalPopUp(root, main, false, depth);
    // Four above the lists, so the prize opens over either of them, including their scroll panels
    // at depth + 1.
    BuildPrizePopUp(root, main, depth + 4);
}
