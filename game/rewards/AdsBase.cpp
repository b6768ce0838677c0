#include "rewards/AdsBase.h"

#include "engine/core/Debug.h"

bool AdsBase::AdvertReady() {
    return eng::Adverts::Instance().IsReady(rewarded_video_id);
}

void AdsBase::ShowRewardedAd() {
    if (AdvertReady()) Show();
}

bool AdsBase::Show() {
    if (showing_) return false;
    showing_ = true;
    const uint64_t show = ++show_;
    eng::Adverts::Instance().Show(rewarded_video_id, [life = lifeToken(), this, show](eng::ShowResult r) {
        if (!life->alive || show != show_) return;
        HandleShowResult(r);
    });
    return true;
}

void AdsBase::HandleShowResult(eng::ShowResult result) {
    if (!showing_) return;  // no show open: a second answer
    showing_ = false;
    switch (result) {
        case eng::ShowResult::Finished:
            Ads_Finished();
            return;
        case eng::ShowResult::Skipped:
            Ads_Skipped();
            return;
        case eng::ShowResult::Failed:
            break;
    }
    // Anything that is not an answer counts as a failure, so that nothing waits for ever.
    Ads_Faild();
}

void AdsBase::Ads_Skipped() {
    eng::Debug::Log("The ad was skipped before reaching the end.");
}

void AdsBase::Ads_Faild() {
    eng::Debug::LogError("The ad failed to be shown.");
}
