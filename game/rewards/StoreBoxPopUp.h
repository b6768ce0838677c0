#pragma once
#include <cstdint>
#include <string>

#include "rewards/BoxOpenBase.h"

class BakeryMgr;

// The store's box pop-up, which also opens the boxes of event codes. A store house sets the price before
// it fires the pop-up: the opening pays it in the same write as the result, and a balance that no longer
// covers it opens nothing.
class StoreBoxPopUp : public BoxOpenBase {
  public:
    // The store's manager, set in the store: its bar shows the whole balances, redrawn once the opening
    // has paid and again after the reveal. Elsewhere the bar is redrawn the main screen's way.
    eng::Ref<BakeryMgr> bakeryMgr;

    void OpenBigBox() override;
    // The price of the next opening (one of the two, or none for a free box); spent by that opening.
    void SetPrice(int64_t coins, int64_t jellybeans);
    // An event code whose box this opening is: it is marked used in the same write as the result, and a
    // code already used opens nothing.
    void SetEventCode(std::string code) { eventCode_ = std::move(code); }

  protected:
    bool StoreExtra(std::vector<std::string>& grant) override;
    void RefreshCurrency() override;

  private:
    int64_t priceCoins_ = 0, priceJellyBeans_ = 0;
    bool paid_ = false;
    std::string eventCode_;
};
