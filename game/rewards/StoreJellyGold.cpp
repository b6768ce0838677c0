/*
 * Announces granted currency and starts the counters rolling; no balance changes here. Jellybeans
 * take two steps: PlayJellyBean stores the count and opens the pop-up, whose button calls
 * GetJellyBean to close it and start the animation. Coins skip the pop-up: the caller sets
 * LnGoldCount and then calls PlayGoldAnimation.
 */
#include "rewards/StoreJellyGold.h"

#include "common/CashGoldRolling.h"
#include "common/MessageNames.h"
#include "common/SoundMgr.h"
#include "rewards/StoreGetPopUpCtrl.h"

StoreJellyGold* StoreJellyGold::Find() {
    eng::GameObject* obj = eng::GameObject::Find(kObjectName);
    return obj ? obj->GetComponent<StoreJellyGold>() : nullptr;
}

void StoreJellyGold::PlayJellyBean(int64_t count) {
    // Kept in a field because the roll starts later, when the button is pressed.
    LnJellyCount = count;
    if (!objGetPopUp) return;
    if (auto* popUp = objGetPopUp->GetComponent<StoreGetPopUpCtrl>()) {
        popUp->SetButton(
            eng::EventDelegate(this, std::string(MessageNames::kGetJellyBean), [this] { GetJellyBean(); }));
        popUp->SetMessageLabel("JellyBean_Received", count);
    }
    objGetPopUp->SetActive(true);
}

void StoreJellyGold::GetJellyBean() {
    if (objGetPopUp) objGetPopUp->SetActive(false);
    PlayJellyBeanAnimation();
}

// A missing animator or counter skips only its own part; the sound plays either way.
void StoreJellyGold::PlayJellyBeanAnimation() {
    if (AniJellyBean) AniJellyBean->gameObject()->SetActive(true);
    SoundMgr::Instance()->PlaySfxSound(SoundMgr::eSound::Reward_Flying);
    if (cashgoldMgr) cashgoldMgr->MoveToTime(2, LnJellyCount);
}

void StoreJellyGold::PlayGoldAnimation() {
    if (AniGold) {
        AniGold->gameObject()->SetActive(true);
        AniGold->SetTrigger("Reward_Gold");
    }
    SoundMgr::Instance()->PlaySfxSound(SoundMgr::eSound::Reward_Flying);
    if (cashgoldMgr) cashgoldMgr->MoveToTime(3, LnGoldCount);
}
