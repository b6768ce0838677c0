/*
 * Opens one owed box for a reward row and returns control to that row. The row sets RewardItem,
 * the item name and the animation names, then shows the pop-up; an animation event leads to
 * OpenRewardBigBox, which stores the result before the animation shows it. ActiveGetReward reveals
 * the results and finally calls the row's GetItem.
 */
#include "rewards/PrizeMainRewardCtrl.h"

#include "common/PlayNames.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "rewards/RewardScrollItem.h"
#include "rewards/WonPrizes.h"
#include "save/UserData.h"

bool PrizeMainRewardCtrl::OnAnimationEvent(const std::string& name) {
    if (name == "OpenRewardBigBox") {
        OpenRewardBigBox();
        return true;
    }
    if (name == "OpenBigBox") {
        OpenBigBox();
        return true;
    }
    return false;
}

void PrizeMainRewardCtrl::OpenBigBox() {
    // Never made here: a game manager outside the game scene would be an empty one.
    eng::GameObject* obj = eng::GameObject::Find(PlayNames::kGameMgr);
    const WonPrizes* g = obj ? obj->GetComponent<WonPrizes>() : nullptr;
    eng::Debug::Log("GameMgr.Instance.listPrizeRainbow.Count = " +
                    std::to_string(g ? g->RainbowPrizes() : 0));
    eng::Debug::Log("GameMgr.Instance.listPrizeGold.Count = " + std::to_string(g ? g->GoldPrizes() : 0));
    eng::Debug::Log("GameMgr.Instance.listPrizeSilver.Count = " + std::to_string(g ? g->SilverPrizes() : 0));
}

void PrizeMainRewardCtrl::OpenRewardBigBox() {
    if (Busy("OpenRewardBigBox")) return;
    ResetBox();
    if (!StoreBox()) {
        // The pop-up is hidden before GetItem, which may show it again for the next box.
        gameObject()->SetActive(false);
        if (RewardItem) RewardItem->GetItem();
        return;
    }
    TouchSetting();
    SetBoxAnimation();
}

bool PrizeMainRewardCtrl::StoreExtra(std::vector<std::string>&) {
    // This is a copy, so the shortened list has to be set back. BoxStored then takes the same box
    // off the row's own list.
    cOwedReward owed = UserData::OwedReward();
    owed.TakeOne(strItemName, true);
    UserData::set_OwedReward(owed);
    if (RewardItem) RewardItem->BoxStored(strItemName);
    return true;
}

void PrizeMainRewardCtrl::ActiveGetReward() {
    // Gold is revealed before characters here.
    if (ShowNextResult(true)) return;
    HideResults();
    RefreshCurrency();
    ClearBoxSkeleton();
    // The opener is reset and hidden before GetItem runs, because the next owed item can be a box
    // that uses this same opener.
    opening_ = false;
    gameObject()->SetActive(false);
    if (RewardItem) RewardItem->GetItem();
}
