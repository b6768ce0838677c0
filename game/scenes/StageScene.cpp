/*
 * Builds the screen that lists the stage modes and wires it to its Stage component. Register makes
 * the scene and the row and piece templates known; BuildStage then creates the Stage object first
 * and passes it to the helper builders, which store their widgets in its fields and bind its
 * methods as click handlers. The scroll list is built with empty grids, and rows come from the
 * registered template. Tables and language have to be ready before the first text is made, because
 * labels look their words up once.
 */
#include "scenes/StageScene.h"
#include "common/LanguageMgr.h"

#include "common/CashGoldMgr.h"
#include "common/CashGoldRolling.h"
#include "common/MessageNames.h"
#include "common/StageNames.h"
#include "data/DataMgr.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/res/Resources.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UINames.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIToggle.h"
#include "scenes/CommonTemplates.h"
#include "scenes/RewardListBuilder.h"
#include "scenes/SceneKit.h"
#include "screens/Stage.h"
#include "screens/StageScrollItem.h"

using namespace kit;
using eng::GameObject;
using eng::Vector3;

namespace {

// The mode list's layout: the total card on top, the rows in a clipped list under it, the back button at
// the bottom. Row positions are relative to the row.
namespace L {
// Positions are offsets from the screen's centre, so y runs from 640 at the top to -640 at the
// bottom. The list is centred at -125 and 730 high: it spans 240 down to -490 and stays clear of
// the total card, whose lower edge is at 280.
constexpr Vector3 kTopBar{0, 590, 0};
constexpr Vector3 kBand{0, 460, 0};
constexpr Vector3 kTitle{0, 505, 0};
constexpr Vector3 kTotal{0, 365, 0};
constexpr Vector3 kList{0, -125, 0};
constexpr float kListW = 690, kListH = 730;
// Relative to the list's centre. A row is 132 high and the step 146, which leaves a gap of 14. The
// first row's top is at 290 + 66 = 356, just inside the clip edge at 365.
constexpr float kFirstRow = 290, kRowStep = 146;
// One piece backs two rows, since its step of 292 is twice the row step of 146. The first piece is
// centred at 222, close to the middle of rows one and two (290 and 144, middle 217). Change both
// steps together or the backing drifts away from the rows.
constexpr float kFirstPiece = 222, kPieceStep = 292;
constexpr Vector3 kBack{-250, -585, 0};
// The panels stack by these numbers: list, total list, reward message, prize pop-up, flying
// effects. The message has to show over the total list, and the effects over everything else here.
constexpr int kListDepth = 5, kTotalListDepth = 30, kRewardDepth = 40, kPrizeDepth = 45, kFlyDepth = 60;
constexpr int kModeGroup = 41;
const ButtonLook kBackLook{"fe_small_button", 170, 66, 6, 28};
const ButtonLook kRankLook{"stage_rank_button", 120, 52, 4, 22};
// The row button needs its own look because its depth counts from the list's: 10 for the sprite
// and 11 for the caption, above the row's sprite at 6 and its highlight at 7.
const ButtonLook kRowRankLook{"stage_rank_button", 120, 52, kListDepth + 5, 22};
const eng::Color kInk = Hex("#2F4A45");
const eng::Color kTeal = Hex("#2E9C8A");
const eng::Color kPink = Hex("#E0447A");
const eng::Color kGrey = Hex("#5E5559");
}  // namespace L

// Fills the card's fields in Stage. Two of them differ only in the case of the first letter:
// labelTotal is the caption "Total", LabelTotal the number left of the slash. The zeros are
// placeholders until Stage writes the scores.
void BuildTotalCard(GameObject* root, Stage* stage) {
    GameObject* card = Picture("TotalCard", root, L::kTotal, "stage_card", 660, 170, 3);
    stage->labelTotal = Text("TotalCaption", card, {-215, 45, 0}, "Total", 26, 4, {L::kInk, true, 180});
    stage->BigLabelTotal = Outlined(Text("BigTotal", card, {-215, -10, 0}, "0", 58, 4, {L::kPink, true, 190}),
                                    eng::Color::white());

    GameObject* bar = Obj("GoalBar", card, {25, -30, 0});
    auto* progress = bar->AddComponent<eng::UIProgressBar>();
    progress->backgroundWidget = Sprite(bar, "fe_bar_bg", 250, 28, 4);
    // The foreground is made at full width, 250 like the background, and one depth above it. The
    // progress bar works from that full size, so keep the two equal.
    progress->foregroundWidget = Sprite(Obj("Foreground", bar), "fe_bar_fg", 250, 28, 5);
    stage->GoalBar = progress;
    stage->LabelTotal = Text("Total", card, {-30, 22, 0}, "0", 30, 4, {L::kPink, true, 100});
    stage->objSlush = Text("Slash", card, {25, 22, 0}, "/", 30, 4, {L::kInk, true, 20})->gameObject();
    stage->LabelGoal = Text("Goal", card, {80, 22, 0}, "0", 30, 4, {L::kTeal, true, 100});
    // The mark sits on the slash, at the same position with a higher depth, and is wide enough to
    // reach over parts of both numbers. Both are left active here; showing one or the other is up
    // to the code that holds the fields.
    GameObject* max = Picture("Max", card, {25, 22, 0}, "fe_max_mark", 110, 40, 6);
    Text(eng::UINames::kLabel, max, {}, "MAX", 24, 7, {eng::Color::white(), true, 100});
    stage->objMaxLabel = max;

    GameObject* reward = Picture("TotalRewardButton", card, {245, 28, 0}, "total_rewards_1", 84, 76, 5);
    stage->SprTotalRewardBox = reward->GetComponent<eng::UISprite>();
    // Clickable is used because the box is already a picture. Its touch area comes from that
    // sprite, and the alarm is a child that moves and hides with it.
    Clickable(reward, Call(stage, MessageNames::kActiveTotalRewardPopUp, &Stage::ActiveTotalRewardPopUp));
    stage->objTotalAlram = Picture("Alarm", reward, {36, 32, 0}, "fe_alarm", 30, 30, 6);
    stage->objTotalAlram->SetActive(false);
    Button("RankButton", card, {245, -48, 0}, L::kRankLook, Key{"Main_Rank"},
           Call(stage, "PressTotalScore", &Stage::PressTotalScore));
}

// Creates the clipped scroll panel and two empty grids. Only the scroll view is stored in Stage;
// the grids have to be found by their object names, so those names are part of the contract.
void BuildList(GameObject* root, Stage* stage) {
    GameObject* sv = Obj("StageScrollView", root, L::kList);
    auto* panel = sv->AddComponent<eng::UIPanel>();
    panel->set_depth(L::kListDepth);
    panel->set_clipping(eng::UIPanel::Clipping::SoftClip);
    panel->SetClipRegion({0, 0}, {L::kListW, L::kListH});
    auto* scroll = sv->AddComponent<eng::UIScrollView>();
    scroll->movement = eng::UIScrollView::Movement::Vertical;
    stage->StageScrollView = scroll;

    // The pieces first, so that the rows draw over them.
    GameObject* pieces = Obj(StageNames::kPieceGrid, sv, {0, L::kFirstPiece, 0});
    // Both grids use the full list width as cell width and differ only in their step. Their
    // origins are the first-cell positions from the layout block.
    auto* pg = pieces->AddComponent<eng::UIGrid>();
    pg->arrangement = eng::UIGrid::Arrangement::Vertical;
    pg->cellWidth = L::kListW;
    pg->cellHeight = L::kPieceStep;
    GameObject* rows = Obj(eng::UINames::kGrid, sv, {0, L::kFirstRow, 0});
    auto* rg = rows->AddComponent<eng::UIGrid>();
    rg->arrangement = eng::UIGrid::Arrangement::Vertical;
    rg->cellWidth = L::kListW;
    rg->cellHeight = L::kRowStep;
}

// The overlay the reward rows write their message into, and the prize pop-up's place.
void BuildRewardParts(GameObject* root, Stage* stage) {
    GameObject* reward = Obj("GetReward", root);
    reward->AddComponent<eng::UIPanel>()->set_depth(L::kRewardDepth);
    GameObject* panel = Obj("Panel", reward);
    GameObject* dark = Picture("DarkBG", panel, {}, "fe_dim", kScreenWidth, kScreenHeight, 0);
    // A tap anywhere on the dark picture closes the message. The handler holds a Ref instead of a
    // raw pointer, so it does nothing if the overlay has been destroyed by then.
    stage->GetRewardButton =
        Clickable(dark, Call(stage, "HideGetReward", [reward = eng::Ref<GameObject>(reward)] {
                      if (reward) reward->SetActive(false);
                  }));
    GameObject* bg = Picture("BG", panel, {}, "stage_reward_bg", 560, 180, 1);
    stage->GetRewardMessage = Text("UIMessageLabel", bg, {}, "", 32, 2, {eng::Color::white(), true, 520});
    // Hidden only after its children are made; the code that shows a message writes
    // GetRewardMessage and activates this object.
    reward->SetActive(false);
    stage->objGetReward = reward;

    // The two calls report their result differently: the prize pop-up is stored in the host by the
    // builder itself, while the total list is returned and has to be assigned here. Stage acts as
    // the RewardHost for both.
    RewardListBuilder::BuildPrizePopUp(root, stage, L::kPrizeDepth);
    stage->TotalRewardPopUp = RewardListBuilder::BuildTotalPopUp(root, stage, true, L::kTotalListDepth);

    GameObject* fx = Obj("Effects", root);
    fx->AddComponent<eng::UIPanel>()->set_depth(L::kFlyDepth);
    // The fly-ins get a panel of their own at depth 60, so coins and jelly beans pass over an open
    // pop-up.
    const FlyIns fly = BuildFlyIns(fx);
    stage->objJellyBeanAni = fly.jellyBean;
    stage->objGoldAni = fly.gold;
}

// Builds one row with an open and a locked version laid over each other. The row itself takes the
// touch, so drag, toggle and button sit on the same object and share its one collider. Every part
// that changes with the mode is stored in the StageScrollItem, which must exist before the
// handlers are bound to it.
void BuildRow(GameObject& row) {
    Sprite(&row, "stage_row", 640, 132, L::kListDepth + 1);
    // Added by hand, because the row's button is not made through Clickable. Without a collider
    // neither a tap nor a drag would reach the row.
    row.AddComponent<eng::BoxCollider>();
    row.AddComponent<eng::UIDragScrollView>();
    auto* item = row.AddComponent<StageScrollItem>();
    auto* toggle = row.AddComponent<eng::UIToggle>();
    // All rows share one group number, so choosing a row switches the previous one off. Another
    // set of toggles on this screen needs a different number.
    toggle->group = L::kModeGroup;
    GameObject* on = Picture("On", &row, {}, "stage_row_on", 640, 132, L::kListDepth + 2);
    toggle->activeSprite = on->GetComponent<eng::UISprite>();
    item->toggle = toggle;
    eng::EventDelegate::Add(toggle->onChange, Call(item, "TouchToggle", &StageScrollItem::TouchToggle));
    auto* button = row.AddComponent<eng::UIButton>();
    eng::EventDelegate::Add(button->onClick, Call(item, "PressButton", &StageScrollItem::PressButton));

    GameObject* icon = Obj("ModeIcon", &row, {-240, 0, 0});
    // A skeleton is no widget and has no depth, so its place is set by sorting layer and order,
    // here 5 and 9. It is a child of the row, not of either version, and so stays when they are
    // swapped.
    auto* skel = Skeleton(icon, "StageModeIcon");
    skel->set_sortingLayer(L::kListDepth);
    skel->set_sortingOrder(L::kListDepth + 4);
    item->skelAni = skel;

    // With the list at 5 this is 8: row sprite 6, highlight 7, then chip and names from 8 up. The
    // locked cover also uses 8, its texts 9 and the lock 11.
    const int d = L::kListDepth + 3;
    GameObject* open = Obj("UnLockStage", &row);
    item->StageName =
        Text("StageName", open, {-40, 24, 0}, Key{"StageName_Mystery"}, 38, d, {L::kInk, true, 280});
    Picture("BestChip", open, {-40, -32, 0}, "stage_best_chip", 220, 48, d);
    Text("BestCaption", open, {-100, -32, 0}, Key{"Ingame_Best"}, 22, d + 1, {L::kTeal, true, 80});
    item->StageBestLabel = Text("StageBestLabel", open, {0, -32, 0}, "0", 32, d + 1, {L::kPink, true, 110});
    Button("LeaderButton", open, {225, 0, 0}, L::kRowRankLook, Key{"Main_Rank"},
           Call(item, "PressLeader", &StageScrollItem::PressLeader));
    // Both versions start hidden, so a fresh row shows neither until its StageScrollItem fields
    // are used to activate one. That keeps the "Mystery" name from flashing up before the row is
    // filled.
    open->SetActive(false);
    item->objUnLockStage = open;

    GameObject* shut = Obj("LockStage", &row);
    Picture("Cover", shut, {}, "stage_row_locked", 640, 132, d);
    Picture("Lock", shut, {-240, 0, 0}, "locked", 48, 48, d + 3);
    item->LockModeText =
        Text("LockModeText", shut, {40, 26, 0}, Key{"StageName_Mystery"}, 34, d + 1, {L::kGrey, true, 420});
    // Starts empty, unlike the name above it, because the unlock condition differs from row to
    // row.
    item->LockDescribeText =
        Text("LockDescribeText", shut, {40, -28, 0}, "", 24, d + 1, {L::kGrey, false, 440});
    shut->SetActive(false);
    item->objLockStage = shut;
}

// Uses the list's base depth of 5, one below the row sprite at 6, so a piece stays behind the rows
// it backs. It has no collider and takes no touches.
void BuildPiece(GameObject& piece) {
    Sprite(&piece, "stage_piece", 690, 280, L::kListDepth);
}

}  // namespace

namespace StageScene {

// Has to run before the scene is loaded, since the template paths are what Stage uses to create
// rows and pieces.
void Register() {
    eng::Resources::RegisterTemplate(Stage::kItemTemplate, BuildRow);
    eng::Resources::RegisterTemplate(Stage::kPieceTemplate, BuildPiece);
    eng::SceneManager::Register("Stage", &BuildStage);
}

void BuildStage() {
    // A run started at this screen (--scene Stage) has not been through start-up: the tables and the
    // language come first.
    if (!eng::FindObjectOfType<DataMgr>(true)) DataMgr::CreateWithReaders()->LoadData();
    // Must come before any text made from a Key: such a label takes its words and font while it is
    // being built and does not change afterwards.
    LanguageMgr::StoreDefaultLanguage();
    // Created under a fixed name, so it can be found by that name, and outside the interface root.
    // It comes before the widgets because the helpers write into its fields and bind handlers to
    // it.
    GameObject* script = GameObject::Create(Stage::kObjectName);
    auto* stage = script->AddComponent<Stage>();
    GameObject* root = ScreenRoot("stage_bg");
    Picture("Band", root, L::kBand, "stage_band", 720, 300, 1);

    GameObject* barObj = BuildCurrencyBar(root, L::kTopBar);
    auto* bar = barObj->GetComponent<CashGoldMgr>();
    auto* rolling = barObj->AddComponent<CashGoldRolling>();
    // The order counts: cash first, gold second. The labels belong to the bar, and the rolling
    // component only refers to them. The bar has to carry a CashGoldMgr, as it is used without a
    // check.
    rolling->m_Label = {bar->CashLabel, bar->GoldLabel};
    stage->objGoldCashReward = barObj;
    stage->RollingCashGold = rolling;

    GameObject* ribbon = Picture("TitleRibbon", root, L::kTitle, "stage_title_ribbon", 420, 84, 2);
    const Ink title{eng::Color::white(), true, 380};
    // The English and Korean titles lie on the same spot with fixed texts instead of table keys.
    // Both are active after the build, so one of them has to be hidden through these fields to
    // keep the title readable.
    stage->objTitleEn = Text("Title_En", ribbon, {}, "Stage Modes", 42, 3, title)->gameObject();
    stage->objTitleKo = Text("Title_Ko", ribbon, {}, "스테이지 모드", 42, 3, title)->gameObject();

    BuildTotalCard(root, stage);
    BuildList(root, stage);
    Button("BackButton", root, L::kBack, L::kBackLook, Key{"Main_Back"},
           Call(stage, MessageNames::kBackMainScene, &Stage::BackMainScene));
    BuildRewardParts(root, stage);
}

}  // namespace StageScene
