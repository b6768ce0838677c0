/*
 * Covers the store with a touch blocker while its rewarded advert is open, lifts it on each of the
 * three answers, and for a finished one adds the jellybeans, saves and plays their effect.
 */
#include "rewards/AdsStore.h"

#include "engine/core/Debug.h"
#include "rewards/BakeryMgr.h"
#include "rewards/StoreJellyGold.h"
#include "save/UserData.h"

void AdsStore::ShowRewardedAd() {
    // Tested before blocking: with no show started, no answer would come to lift the blocker.
    if (showing() || !AdvertReady()) return;
    if (bakeryMgr && bakeryMgr->AdsTouchBlock) bakeryMgr->AdsTouchBlock->SetActive(true);
    Show();
}

void AdsStore::Unblock() {
    if (bakeryMgr && bakeryMgr->AdsTouchBlock) bakeryMgr->AdsTouchBlock->SetActive(false);
}

void AdsStore::Ads_Finished() {
    Unblock();
    UserData::set_JellyBean(UserData::JellyBean() + kJellyBeans);
    eng::Debug::Write(eng::LogLevel::Info, "Grant store advert: jellybeans +" + std::to_string(kJellyBeans));
    UserData::Instance()->SaveData();
    if (StoreJellyGold* jelly = StoreJellyGold::Find()) jelly->PlayJellyBean(kJellyBeans);
}

void AdsStore::Ads_Skipped() {
    Unblock();
    AdsBase::Ads_Skipped();
}

void AdsStore::Ads_Faild() {
    Unblock();
    AdsBase::Ads_Faild();
}
