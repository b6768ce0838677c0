/*
 * Builds the widget tree of a box-opening pop-up and stores the parts in the opener's fields, so
 * the opener can drive them later. Parts that belong to a later step of the show start hidden,
 * while the backdrop, the coin counter and the results-left label start visible. The level-up
 * pop-up is built last as a child with a higher panel, and is tied back to the opener. The art
 * manager is looked up at the end and shared with both pop-ups.
 */
#include "scenes/BoxOpenBuilder.h"

#include "common/AniMgr.h"
#include "common/CashGoldRolling.h"
#include "common/LevelBarNames.h"
#include "common/MessageNames.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "rewards/BoxOpenBase.h"
#include "rewards/CharLevelUpCtrl.h"
#include "rewards/PrizeBox_Base.h"
#include "rewards/StoreBoxPopUp.h"
#include "scenes/PlayEndParts.h"
#include "scenes/SceneKit.h"

using namespace kit;
using eng::GameObject;

namespace {

namespace L {
constexpr eng::Vector3 kBody{0, 40, 0};
constexpr eng::Vector3 kBox{0, 170, 0};
constexpr eng::Vector3 kChar{0, 190, 0};
constexpr eng::Vector3 kCount{90, 90, 0};
constexpr eng::Vector3 kName{0, 20, 0};
constexpr eng::Vector3 kLevelBar{0, -50, 0};
constexpr eng::Vector3 kGold{0, 120, 0};
constexpr eng::Vector3 kCoins{0, -170, 0};
constexpr eng::Vector3 kLeft{0, 400, 0};
constexpr eng::Vector3 kTouchHint{0, -330, 0};
// Tall enough to hold the OK button whole.
constexpr eng::Vector3 kLevelUpBody{0, 40, 0};
constexpr eng::Vector3 kLevelUpOk{0, -200, 0};
constexpr int kBarWidth = 320, kBarHeight = 34;
const ButtonLook kOk{"fe_ok_button", 200, 70, 6};
const eng::Color kInk = Hex("#5B2A4A");
const eng::Color kGoldInk = Hex("#FFD54A");
const eng::Color kWhite = eng::Color::white();
}  // namespace L

// A skeleton drawn among the widgets of the panel at `depth`.
eng::SkeletonAnimation* UiSkeleton(const char* name, GameObject* parent, eng::Vector3 at,
                                   const char* skeleton, int depth, int order) {
    GameObject* go = Obj(name, parent, at);
    auto* skel = Skeleton(go, skeleton);
    // The sorting layer takes the panel's depth and the order plays the part of a widget's depth
    // inside it, so the caller must pass the depth of the panel the skeleton sits in.
    skel->set_sortingLayer(depth);
    skel->set_sortingOrder(order);
    // Skeletons start hidden; a caller that wants one visible at once has to switch it on, as the
    // trumpet does.
    go->SetActive(false);
    return skel;
}

// Builds the level-up pop-up under the box pop-up and links it with the opener both ways: the
// opener gets the control, and the control gets the opener in the field that fits the chosen OK
// button.
void BuildLevelUp(GameObject* popUp, BoxOpenBase* opener, int depth, bool storeOk) {
    GameObject* pop = Obj("CharLevelUpPopUp", popUp);
    // Five above the opener's panel, so this pop-up covers it; the skeletons below are given the
    // same depth + 5.
    pop->AddComponent<eng::UIPanel>()->set_depth(depth + 5);
    auto* ctrl = pop->AddComponent<CharLevelUpCtrl>();
    // The collider on the full-screen dim catches touches meant for the widgets behind this
    // pop-up.
    Picture("Dim", pop, {}, "fe_dim", kScreenWidth, kScreenHeight, 0)->AddComponent<eng::BoxCollider>();
    Picture("Body", pop, L::kLevelUpBody, "fe_popup", 560, 620, 1);
    // The English and Korean titles lie on the same spot, so only one of them should be shown at a
    // time.
    ctrl->objEnTitle =
        Outlined(Text("TitleEn", pop, {0, 290, 0}, "LEVEL UP!", 44, 3, {L::kGoldInk, true, 480}), L::kInk)
            ->gameObject();
    ctrl->objKoTitle =
        Outlined(Text("TitleKo", pop, {0, 290, 0}, "레벨 업!", 44, 3, {L::kGoldInk, true, 480}), L::kInk)
            ->gameObject();
    ctrl->skelTrumpet = UiSkeleton("Trumpet", pop, {0, 240, 0}, "RewardTrumpet", depth + 5, 2);
    // The whole pop-up is hidden at the end, so the trumpet appears together with it.
    ctrl->skelTrumpet->gameObject()->SetActive(true);
    ctrl->skel_GetChar = UiSkeleton("Char", pop, {0, 150, 0}, "Char_milk_tea", depth + 5, 3);
    ctrl->labelCharName = Text("CharName", pop, {0, 40, 0}, "", 32, 3, {L::kInk, true, 420});
    ctrl->sprPreLevel = Sprite(Obj("PreLevel", pop, {-110, -40, 0}), "ingame_lvbox_tasty", 96, 52, 3);
    // The level boxes take the grade's light colours: the white numbers are ringed to read on each.
    ctrl->PreCharLevel =
        Outlined(Text("PreLevelLabel", pop, {-110, -40, 0}, "1", 30, 4, {L::kWhite, true, 90}), L::kInk);
    Text("Arrow", pop, {0, -40, 0}, ">", 36, 3, {L::kInk, true, 40});
    ctrl->sprAfterLevel = Sprite(Obj("AfterLevel", pop, {110, -40, 0}), "ingame_lvbox_tasty", 96, 52, 3);
    ctrl->AfterCharLevel =
        Outlined(Text("AfterLevelLabel", pop, {110, -40, 0}, "2", 30, 4, {L::kWhite, true, 90}), L::kInk);
    ctrl->uiCharRankUp = Text("RankUp", pop, {0, -110, 0}, "", 26, 3, {L::kInk, false, 480});
    // One pass per side: the list being filled decides the name and whether the confetti sits at x
    // 140 or -140. Each effect starts inactive.
    for (auto* list : {&ctrl->particleTrumpet, &ctrl->particleTrumpet_Left}) {
        GameObject* fx = Obj(list == &ctrl->particleTrumpet ? "Confetti" : "ConfettiLeft", pop,
                             {list == &ctrl->particleTrumpet ? 140.f : -140.f, 240, 0});
        list->push_back(fx->AddComponent<eng::ParticleSystem>());
        fx->SetActive(false);
    }
    if (storeOk) {
        // The cast gives null when the opener is not a StoreBoxPopUp, so storeOk should be true
        // only for an opener of that type.
        auto* store = dynamic_cast<StoreBoxPopUp*>(opener);
        ctrl->storePopUp = store;
        Button("OkButton", pop, L::kLevelUpOk, L::kOk, Key{"Main_Ok"},
               Call(ctrl, MessageNames::kOkButton, &CharLevelUpCtrl::OkButton));
    } else {
        ctrl->prizePopUp = opener;
        Button("InGameOkButton", pop, L::kLevelUpOk, L::kOk, Key{"Main_Ok"},
               Call(ctrl, MessageNames::kInGameOkButton, &CharLevelUpCtrl::InGameOkButton));
    }
    opener->charlevelUpPopUp = ctrl;
    pop->SetActive(false);
}

}  // namespace

// Fills the opener's fields as it goes. Order matters in places: the number roller needs the
// experience and coin labels, and the shared art manager can reach the level-up control only after
// that pop-up is built.
void BoxOpenBuilder::Build(GameObject* popUp, BoxOpenBase* opener, int depth, bool storeOk) {
    popUp->AddComponent<eng::UIPanel>()->set_depth(depth);
    Picture("Dim", popUp, {}, "fe_dim", kScreenWidth, kScreenHeight, 0)->AddComponent<eng::BoxCollider>();
    Picture("Body", popUp, L::kBody, "fe_popup", 600, 820, 1);
    opener->skelBoxAsset = {"RewardBox"};
    opener->skelBox = UiSkeleton("Box", popUp, L::kBox, "RewardBox", depth, 2);
    // Box, smoke, candy and character take orders 2 to 5, so each later one draws in front of
    // those before it.
    opener->skelBoxSmoke = UiSkeleton("Smoke", popUp, L::kBox, "RewardBoxSmoke", depth, 3);
    opener->skelCandy = UiSkeleton("Candy", popUp, L::kBox, "RewardCandyPop", depth, 4);
    opener->skel_GetChar = UiSkeleton("GetChar", popUp, L::kChar, "Char_milk_tea", depth, 5);
    // The count hangs under the revealed character, so it shows and hides together with it.
    opener->labelGetCount = Outlined(Text("GetCountLabel", opener->skel_GetChar->gameObject(), L::kCount, "1",
                                          40, 6, {L::kGoldInk, true, 120}),
                                     L::kInk);
    opener->labelCharName =
        Outlined(Text("CharName", popUp, L::kName, "", 36, 5, {L::kWhite, true, 500}), L::kInk);
    opener->labelCharName->gameObject()->SetActive(false);

    GameObject* bar = Obj("CharLevel", popUp, L::kLevelBar);
    auto* progress = bar->AddComponent<eng::UIProgressBar>();
    progress->backgroundWidget = Sprite(bar, "fe_level_bar_bg", L::kBarWidth, L::kBarHeight, 4);
    progress->foregroundWidget =
        Sprite(Obj("Foreground", bar), "ch_level_bar", L::kBarWidth, L::kBarHeight, 5);
    // The level mark is centred 10 units outside the bar's left end: -320 / 2 - 10 = -170.
    // Picture, disc and number share that point at depths 6, 7 and 8.
    Picture(LevelBarNames::kCharLevelImage, bar, {-L::kBarWidth / 2.f - 10, 0, 0}, "ch_level_bar", 56, 56, 6);
    Picture("LevelCircle", bar, {-L::kBarWidth / 2.f - 10, 0, 0}, "fe_level_circle", 42, 42, 7);
    Text(LevelBarNames::kCharLevelLabel, bar, {-L::kBarWidth / 2.f - 10, 0, 0}, "1", 26, 8,
         {L::kWhite, true, 50});
    opener->objCharLevel = progress;
    // Outlined: the numbers and the mark stand over every grade's fill as well as the dark ground.
    opener->objLabelCurrentExp =
        Outlined(Text("CurrentExp", bar, {-30, 0, 0}, "0", 22, 7, {L::kWhite, true, 80}), L::kInk)
            ->gameObject();
    opener->obj_slash =
        Outlined(Text("Slash", bar, {0, 0, 0}, "/", 22, 7, {L::kWhite, true, 20}), L::kInk)->gameObject();
    opener->objLabelNextExp =
        Outlined(Text("NextExp", bar, {30, 0, 0}, "0", 22, 7, {L::kWhite, true, 80}), L::kInk)->gameObject();
    // MAX sits on the slash's spot at the middle of the bar, so it has to replace the numbers
    // rather than join them.
    opener->objMax =
        Outlined(Text("Max", bar, {0, 0, 0}, "MAX", 24, 7, {L::kWhite, true, 100}), L::kInk)->gameObject();
    // Hiding the bar's object hides the mark, the numbers and MAX with it.
    bar->SetActive(false);

    GameObject* gold = Obj("Gold", popUp, L::kGold);
    Picture("Coin", gold, {0, 40, 0}, "fe_coin", 96, 96, 4);
    opener->labelGold =
        Outlined(Text("GoldLabel", gold, {0, -40, 0}, "0", 44, 5, {L::kGoldInk, true, 300}), L::kInk);
    opener->objGold = gold;
    // The gold belongs to one kind of result and stays hidden until it is wanted.
    gold->SetActive(false);

    GameObject* coins = Obj("Coins", popUp, L::kCoins);
    Picture("Coin", coins, {-90, 0, 0}, "fe_coin", 40, 40, 4);
    eng::UILabel* coinLabel = Text("CoinLabel", coins, {20, 0, 0}, "0", 30, 5, {L::kInk, true, 200});
    opener->labelResultsLeft =
        Outlined(Text("ResultsLeft", popUp, L::kLeft, "0", 40, 5, {L::kWhite, true, 200}), L::kInk);

    auto* rolling = popUp->AddComponent<CashGoldRolling>();
    // The position in this list tells the labels apart: 0 is the current experience, 1 the coin
    // counter. Keep the order when adding a label.
    rolling->m_Label = {opener->objLabelCurrentExp->GetComponent<eng::UILabel>(), coinLabel};
    opener->NumberRolling = rolling;

    // The touch area and its hint lie above the pop-up's other widgets at depths 8 and 9, and
    // start switched off.
    GameObject* touch = Blocker("TouchBG", popUp, 8);
    Clickable(touch, Call(opener, MessageNames::kSetBoxAnimation, [] {}));
    Text("Hint", touch, L::kTouchHint, Key{"Reward_Touch"}, 28, 9, {L::kInk, true, 300});
    opener->objTouchBG = touch;
    touch->SetActive(false);

    GameObject* box = Obj("PrizeBox", popUp);
    opener->prizebox = box->AddComponent<PrizeBox_Base>();

    BuildLevelUp(popUp, opener, depth, storeOk);
    opener->aniMgr = eng::FindObjectOfType<AniMgr>(true);
    // Art is assigned only when the first character entry is still empty, so a manager that a
    // scene has already filled is left as it is.
    if (opener->aniMgr && opener->aniMgr->arrCharAniDataAsset[0].empty())
        PlayEndParts::AssignCharArt(*opener->aniMgr);
    // The level-up control gets the same manager, which may be null if the scene has none.
    if (opener->charlevelUpPopUp) opener->charlevelUpPopUp->aniMgr = opener->aniMgr;
}
