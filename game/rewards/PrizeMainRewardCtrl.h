#pragma once
#include <string>

#include "rewards/BoxOpenBase.h"

class RewardScrollItem;

// The prize opener of the main screen and the mode list: opens one box of a reward-list row's item, gold
// revealed before characters, then hands back to the row for its next item. The box comes off the row's
// owed items in the write that stores its result.
class PrizeMainRewardCtrl : public BoxOpenBase {
  public:
    eng::Ref<RewardScrollItem> RewardItem;
    // The owed item the held box belongs to.
    std::string strItemName;

    // Away from the game there are no prize lists: it only logs their sizes.
    void OpenBigBox() override;
    void OpenRewardBigBox();
    void ActiveGetReward() override;
    bool OnAnimationEvent(const std::string& name) override;

  protected:
    bool PrizeOpener() const override { return true; }
    bool StoreExtra(std::vector<std::string>& grant) override;
};
