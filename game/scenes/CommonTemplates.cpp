/*
 * Registers two pop-up templates with the engine's resource table and builds pieces that screens
 * place in their own trees: the currency bar, the two reward fly-ins and the table of character
 * skeletons. The template lambdas fill a root object that is handed to them, while the Build
 * functions create children under a parent and return them. Controllers receive their label
 * pointers here, so a label and the field that holds it must change together.
 */
#include "scenes/CommonTemplates.h"

#include <string>

#include "common/AniMgr.h"
#include "common/CashGoldMgr.h"
#include "common/PopUp.h"
#include "common/StoreNames.h"
#include "data/CharKinds.h"
#include "engine/anim/Animator.h"
#include "engine/res/Resources.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UINames.h"
#include "engine/ui/UIPanel.h"
#include "scenes/SceneKit.h"
#include "screens/Gold_RewardCtrl.h"
#include "screens/JellyBean_RewardCtrl.h"

using eng::GameObject;

namespace {

namespace L {
// Higher than the skill announcement's depth, so a toast shown at the same moment draws over it.
constexpr int kToastDepth = 900;
constexpr int kSkillActDepth = 800;
constexpr float kSkillActSeconds = 1.5f;
// Room for two lines: a message wraps before it shrinks.
const kit::Ink kToastInk{kit::Hex("#FFF6E8"), false, 520, 48};
const kit::Ink kSkillActInk{kit::Hex("#FFF2B0"), true, 560};
const kit::Ink kCashInk{kit::Hex("#FFFFFF"), true, 200};
const kit::Ink kGoldInk{kit::Hex("#FFE27A"), true, 200};
}  // namespace L

void RegisterSkillActTemplate() {
    eng::Resources::RegisterTemplate("UI/SkillActText", [](GameObject& root) {
        root.AddComponent<eng::UIPanel>()->set_depth(L::kSkillActDepth);
        kit::Sprite(&root, "skillact_bg", 600, 90, 0);
        // Starts empty under the shared label name, by which the text can be found and filled.
        kit::Text(eng::UINames::kLabel, &root, {}, "", 36, 1, L::kSkillActInk);
        // The announcement leaves by itself.
        eng::Destroy(&root, L::kSkillActSeconds);
    });
}

}  // namespace

void RegisterCommonTemplates() {
    RegisterSkillActTemplate();
    eng::Resources::RegisterTemplate("UIMessagePopUp", [](GameObject& root) {
        // Above every panel of the screens; the toast catches the touch that closes it.
        root.AddComponent<eng::UIPanel>()->set_depth(L::kToastDepth);
        kit::Sprite(&root, "toast_bg", 560, 120, 0);
        root.AddComponent<eng::BoxCollider>();
        eng::UILabel* label = kit::Text("MessageLabel", &root, {}, "", 34, 1, L::kToastInk);
        auto* popUp = root.AddComponent<PopUp>();
        popUp->MessageLabel = label;
    });
}

GameObject* BuildCurrencyBar(GameObject* parent, eng::Vector3 localPosition) {
    GameObject* bar = kit::Obj("CashGold", parent, localPosition);
    auto* mgr = bar->AddComponent<CashGoldMgr>();
    kit::Sprite(bar, "currency_bar_bg", 660, 76, 20);

    // Children are placed relative to their group: the bean icon lands at -160 - 110 = -270 in the
    // bar, the coin icon at 100 - 130 = -30.
    GameObject* cash = kit::Obj("Cash", bar, {-160, 0});
    kit::Picture("Icon", cash, {-110, 0}, "icon_jellybean", 52, 52, 21);
    mgr->CashLabel = kit::Text("CashLabel", cash, {10, 0}, "0", 34, 22, L::kCashInk);

    GameObject* gold = kit::Obj("Gold", bar, {100, 0});
    kit::Picture("Icon", gold, {-130, 0}, "icon_coin", 52, 52, 21);
    mgr->GoldLabel = kit::Text("GoldLabel", gold, {30, 0}, "0", 34, 22, L::kGoldInk);

    GameObject* store = kit::Picture(StoreNames::kStoreButton, bar, {290, 0}, "button_plus", 60, 60, 23);
    kit::Clickable(store, kit::Call(mgr, "GoStore", &CashGoldMgr::GoStore));
    return bar;
}

FlyIns BuildFlyIns(GameObject* parent) {
    GameObject* bean = kit::Picture("JellyBeanAni", parent, {-200, 560, 0}, "fe_fly_bean", 48, 48, 1);
    bean->AddComponent<eng::Animator>()->set_controller("JellyBeanFlyIn");
    bean->AddComponent<JellyBean_RewardCtrl>();
    // Switched off only after its components are in place; nothing flies until the object is
    // activated.
    bean->SetActive(false);
    GameObject* gold = kit::Picture("GoldAni", parent, {120, 560, 0}, "fe_fly_gold", 48, 48, 1);
    gold->AddComponent<eng::Animator>()->set_controller("GoldFlyIn");
    gold->AddComponent<Gold_RewardCtrl>();
    gold->SetActive(false);
    // Filled by position, so the order must follow the fields of FlyIns.
    return {bean, gold};
}

// The slot is the kind's ani value, not its place in the list, so each value must lie inside
// arrCharAniDataAsset. If two kinds shared a value, the later one would replace the earlier.
void AssignCharSkeletons(AniMgr& ani) {
    for (const CharKind& kind : CharKinds::All())
        ani.arrCharAniDataAsset[static_cast<size_t>(kind.ani)] = {"Char_" + std::string(kind.picture)};
}
