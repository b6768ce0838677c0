#pragma once
#include <cstdint>

#include "rewards/AdsBase.h"

class BakeryMgr;

// The store's free-jellybean advert: a finished one gives 10 jellybeans.
class AdsStore : public AdsBase {
  public:
    static constexpr int64_t kJellyBeans = 10;
    eng::Ref<BakeryMgr> bakeryMgr;

    void ShowRewardedAd() override;
    void Ads_Finished() override;
    void Ads_Skipped() override;
    void Ads_Faild() override;

  private:
    void Unblock();
};
