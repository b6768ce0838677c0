/*
 * Opens the won boxes one by one from the three lists in GameMgr, then starts the turn. OpenBigBox
 * picks the next box and SetData stores its contents and starts its animation. ActiveGetReward
 * steps through the results, drops the box from its list and leads on to the next one. Animation
 * events, matched by name, also call the two open methods.
 */
#include "play/PrizeRewardCtrl.h"

#include "characters/CharMgr.h"
#include "common/PlayNames.h"
#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIButton.h"
#include "play/GameMgr.h"
#include "play/GameModeBase.h"
#include "play/UIMgr.h"
#include "rewards/PrizeBox_Base.h"

namespace {

// Ties a GameMgr list, held as a member pointer, to the opening and resting animations of its box.
struct Kind {
    std::vector<eng::Ref<PrizeBox_Base>> GameMgr::*list;
    const char* open;
    const char* stop;
};
// The order here is the opening order: with one silver and two gold boxes, silver opens first,
// then both gold ones.
constexpr Kind kKinds[] = {{&GameMgr::listPrizeSilver, "silver_box", "silver_box_stop"},
                           {&GameMgr::listPrizeGold, "gold_box", "gold_box_stop"},
                           {&GameMgr::listPrizeRainbow, "rainbow_box", "rainbow_box_stop"}};

// Drops boxes whose objects are gone, so that a list never holds a box that cannot open.
void Prune(std::vector<eng::Ref<PrizeBox_Base>>& list) {
    std::erase_if(list, [](const eng::Ref<PrizeBox_Base>& b) { return !b; });
}

}  // namespace

bool PrizeRewardCtrl::OnAnimationEvent(const std::string& name) {
    if (name == "OpenBigBox") {
        OpenBigBox();
        return true;
    }
    if (name == "OpenRewardBigBox") {
        OpenRewardBigBox();
        return true;
    }
    return false;
}

void PrizeRewardCtrl::OpenBigBox() {
    if (Busy("OpenBigBox")) return;
    ResetBox();
    if (auto* button = objTouchBG ? objTouchBG->GetComponent<eng::UIButton>() : nullptr)
        eng::EventDelegate::Clear(button->onClick);
    GameMgr& g = *GameMgr::Instance();
    for (const Kind& k : kKinds) {
        auto& list = g.*k.list;
        Prune(list);
        // The chosen box stays in its list until it is finished or cannot be stored.
        if (list.empty()) continue;
        prizebox = list.front();
        strBoxAniPrize = k.open;
        strBoxStopAni = k.stop;
        SetData();
        return;
    }
    // Every box is open.
    if (eng::GameObject* holder = eng::GameObject::Find(PlayNames::kPrizeReward))
        for (eng::Transform* child : holder->transform()->children())
            eng::Destroy(child->gameObject());
    // Reached when the three lists are empty. The deck is updated and this object hidden before
    // GameStart begins the turn.
    prizebox = nullptr;
    ResetCharacter();
    gameObject()->SetActive(false);
    if (GameModeBase* mode = g.GameMode()) mode->GameStart();
}

void PrizeRewardCtrl::OpenRewardBigBox() {
    if (Busy("OpenRewardBigBox")) return;
    ResetBox();
    SetData();
}

void PrizeRewardCtrl::SetData() {
    if (!StoreBox()) {
        // A box that cannot be rolled leaves its list; the next one follows.
        for (const Kind& k : kKinds)
            std::erase(GameMgr::Instance()->*k.list, prizebox);
        // ActiveGetReward does not run for this box, so the opening flag is cleared here before
        // the next one is tried.
        opening_ = false;
        OpenBigBox();
        return;
    }
    TouchSetting();
    SetBoxAnimation();
}

void PrizeRewardCtrl::ActiveGetReward() {
    // While there is another result to show, the box stays open and in its list.
    if (ShowNextResult()) return;
    HideResults();
    RefreshCurrency();
    ClearBoxSkeleton();
    GameMgr& g = *GameMgr::Instance();
    for (const Kind& k : kKinds)
        std::erase(g.*k.list, prizebox);
    opening_ = false;
    UIMgr* ui = g.UIMgr();
    eng::GameObject* popUp = ui && ui->objPrizePopUp ? ui->objPrizePopUp.get() : gameObject();
    // With an animator the trigger carries the sequence on; without one the next box is opened
    // directly.
    if (auto* a = popUp->GetComponent<eng::Animator>())
        a->SetTrigger("RewardContinue");
    else
        OpenBigBox();
}

void PrizeRewardCtrl::ResetCharacter() {
    GameMgr* g = GameMgr::Instance();
    if (::CharMgr* chars = g ? g->CharMgr() : nullptr) chars->IngameRewardLevelUp();
}
