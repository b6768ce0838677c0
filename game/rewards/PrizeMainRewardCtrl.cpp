#include "rewards/PrizeMainRewardCtrl.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "play/GameMgr.h"
#include "rewards/PrizeBox_Base.h"
#include "rewards/RewardScrollItem.h"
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
    eng::GameObject* obj = eng::GameObject::Find("GameMgr");
    GameMgr* g = obj ? obj->GetComponent<GameMgr>() : nullptr;
    eng::Debug::Log("GameMgr.Instance.listPrizeRainbow.Count = " +
                    std::to_string(g ? g->listPrizeRainbow.size() : 0));
    eng::Debug::Log("GameMgr.Instance.listPrizeGold.Count = " +
                    std::to_string(g ? g->listPrizeGold.size() : 0));
    eng::Debug::Log("GameMgr.Instance.listPrizeSilver.Count = " +
                    std::to_string(g ? g->listPrizeSilver.size() : 0));
}

void PrizeMainRewardCtrl::OpenRewardBigBox() {
    if (Busy("OpenRewardBigBox")) return;
    ResetBox();
    if (!StoreBox()) {
        gameObject()->SetActive(false);
        if (RewardItem) RewardItem->GetItem();
        return;
    }
    TouchSetting();
    SetBoxAnimation();
}

bool PrizeMainRewardCtrl::StoreExtra(std::vector<std::string>&) {
    cOwedReward owed = UserData::OwedReward();
    owed.TakeOne(strItemName, true);
    UserData::set_OwedReward(owed);
    if (RewardItem) RewardItem->BoxStored(strItemName);
    return true;
}

void PrizeMainRewardCtrl::TouchSetting() {
    if (objTouchBG) objTouchBG->SetActive(false);
    auto* button = objTouchBG ? objTouchBG->GetComponent<eng::UIButton>() : nullptr;
    if (!button) return;
    eng::EventDelegate::Clear(button->onClick);
    eng::EventDelegate::Add(button->onClick,
                            eng::EventDelegate(this, "SetBoxAnimation", [this] { SetBoxAnimation(); }));
}

void PrizeMainRewardCtrl::SetBoxAnimation() {
    PlayBox(strBoxAniPrize, strBoxStopAni);
    ActiveGetReward();
}

void PrizeMainRewardCtrl::ActiveGetReward() {
    if (prizebox && !prizebox->listGetGold.empty()) {
        ShowGetReward();
        return;
    }
    if (!listChar.empty()) {
        ShowGetCharReward();
        return;
    }
    HideResults();
    RefreshCurrency();
    ClearBoxSkeleton();
    opening_ = false;
    gameObject()->SetActive(false);
    if (RewardItem) RewardItem->GetItem();
}
