#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/services/Adverts.h"

// A rewarded advert of the placement "rewardedVideo": asks whether one is ready, shows it and turns its
// one answer into one of three calls. Taps while a show is open do nothing; a second answer is ignored.
class AdsBase : public eng::Component {
  public:
    static constexpr const char* rewarded_video_id = "rewardedVideo";

    virtual void ShowRewardedAd();
    virtual void Ads_Finished() {}
    virtual void Ads_Skipped();
    virtual void Ads_Faild();

    void HandleShowResult(eng::ShowResult result);
    bool showing() const { return showing_; }

  protected:
    static bool AdvertReady();
    // Shows the advert with HandleShowResult as its one answer; false when a show is already open.
    bool Show();

  private:
    bool showing_ = false;
    uint64_t show_ = 0;
};
