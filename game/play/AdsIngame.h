#pragma once
#include <cstdint>

#include "engine/core/GameObject.h"
#include "rewards/AdsBase.h"

class AdsCtrl;

// The continue offer's watch button. It sits outside the offer panel, because the push after a finished
// advert runs on it while the panel is hidden.
class AdsIngame : public AdsBase {
  public:
    eng::Ref<AdsCtrl> adsCtrl;
    int32_t nCount = 0;
    eng::Ref<eng::GameObject> ObjectCamera;

    void ShowRewardedAd() override;
    void Ads_Finished() override;
    void Ads_Skipped() override;
    void Ads_Faild() override;
    // The continue push: every row up two lines, then play goes on with the same turn.
    void doSkill();
    bool pushing() const { return pushing_; }

  private:
    void EndWithoutContinue();
    void AfterPush();
    bool pushing_ = false;
};
