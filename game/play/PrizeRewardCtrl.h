#pragma once
#include "rewards/BoxOpenBase.h"

// The game scene's prize opener: when a turn is about to begin it opens every box the last volley won,
// silver first, then gold, then rainbow, one after another; then the deck shows its new levels and the
// turn begins. Characters are revealed before gold.
class PrizeRewardCtrl : public BoxOpenBase {
  public:
    void OpenBigBox() override;
    void OpenRewardBigBox();
    void ActiveGetReward() override;
    bool OnAnimationEvent(const std::string& name) override;
    // The deck characters on the board take their new levels and skill values.
    static void ResetCharacter();

  protected:
    bool PrizeOpener() const override { return true; }

  private:
    void SetData();
};
