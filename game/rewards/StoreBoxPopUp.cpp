/*
 * Opens a store box and charges for it. A price or an event code is set first; OpenBigBox then
 * stores the box through StoreBox, and StoreExtra takes the pending values, checks them and makes
 * the payment. The outcome comes back in paid_, which decides whether the currency bar is redrawn
 * before the reveal.
 */
#include "rewards/StoreBoxPopUp.h"

#include "engine/core/Debug.h"
#include "rewards/BakeryMgr.h"
#include "rewards/PrizeBox_Base.h"
#include "save/UserData.h"

// A negative price counts as 0, so -5 means a free box.
void StoreBoxPopUp::SetPrice(int64_t coins, int64_t jellybeans) {
    priceCoins_ = coins > 0 ? coins : 0;
    priceJellyBeans_ = jellybeans > 0 ? jellybeans : 0;
}

void StoreBoxPopUp::OpenBigBox() {
    if (Busy("OpenBigBox")) return;
    ResetBox();
    if (!StoreBox()) {
        gameObject()->SetActive(false);
        RefreshCurrency();
        return;
    }
    // The price left the balance in the opening's write: the bar shows it from now on.
    if (paid_) RefreshCurrency();
    TouchSetting();
    SetBoxAnimation();
    CandyAnimation();
}

void StoreBoxPopUp::RefreshCurrency() {
    if (BakeryMgr* store = bakeryMgr.get())
        store->SetCashGoldUI();
    else
        BoxOpenBase::RefreshCurrency();
}

bool StoreBoxPopUp::StoreExtra(std::vector<std::string>& grant) {
    const int64_t coins = priceCoins_, beans = priceJellyBeans_;
    // Price and code are cleared before any check, so a refused opening cannot leave them behind
    // for the next box.
    priceCoins_ = priceJellyBeans_ = 0;
    paid_ = false;
    const std::string code = std::move(eventCode_);
    eventCode_.clear();
    // The balances are compared before the event code is touched, so a refusal here leaves the
    // code unused.
    if (UserData::Coin() < coins || UserData::JellyBean() < beans) {
        eng::Debug::LogWarning("Box " + (prizebox ? prizebox->strBoxName : std::string()) +
                               " not opened: the balance no longer covers its price");
        return false;
    }
    if (!code.empty()) {
        ::cEvent record = UserData::Event();
        UserMyEvent* entry = UserData::GetUserMyEvent(record, code);
        if (!entry || entry->bFinish) {
            eng::Debug::LogWarning("Box of event code " + code + " not opened: the code is used or unknown");
            return false;
        }
        // The entry belongs to the local record, so the mark counts only once set_Event stores it.
        entry->bFinish = true;
        UserData::set_Event(record);
        grant.push_back("event code " + code);
    }
    UserData* user = UserData::Instance();
    if (beans > 0) {
        user->SetJellyBean(-beans);
        grant.push_back("jellybeans -" + std::to_string(beans));
    }
    if (coins > 0) {
        user->SetCoin(-coins);
        grant.push_back("coins -" + std::to_string(coins));
    }
    paid_ = beans > 0 || coins > 0;
    return true;
}
