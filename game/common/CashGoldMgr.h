#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/ui/UILabel.h"

// The currency bar: jellybeans, coins and the store button.
class CashGoldMgr : public eng::Component {
  public:
    eng::Ref<eng::UILabel> CashLabel;
    eng::Ref<eng::UILabel> GoldLabel;

    int64_t lnPreUserGold() const { return lnPreUserGold_; }
    void set_lnPreUserGold(int64_t v) { lnPreUserGold_ = v; }
    int64_t lnPreUserCash() const { return lnPreUserCash_; }
    void set_lnPreUserCash(int64_t v) { lnPreUserCash_ = v; }

    void OnEnable() override;
    void initGold(int64_t coins);
    void initCash(int64_t jellybeans);
    void initCashGold(int64_t jellybeans, int64_t coins);
    void initGoldUI();
    void GoStore();
    void GoldCashUp();

    // How long a count-up takes at most, whatever the gap.
    static constexpr float kCountUpSeconds = 1.f;

  private:
    eng::Routine CountUp(eng::Ref<eng::UILabel> label, int64_t from, bool gold);
    int64_t lnPreUserGold_ = 0;
    int64_t lnPreUserCash_ = 0;
};
