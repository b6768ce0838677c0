/*
 * Shows the coin and jellybean balances and counts the labels up or down to a changed balance.
 * Enabling writes both labels and stores the balances as starting points; GoldCashUp later runs
 * one coroutine per currency from those points to the balance then in UserData.
 */
#include "common/CashGoldMgr.h"

#include <cmath>

#include "common/ComMethod.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "save/UserData.h"

void CashGoldMgr::OnEnable() {
    initGold(UserData::Coin());
    initCash(UserData::JellyBean());
    initGoldUI();
}

void CashGoldMgr::initGold(int64_t coins) {
    lnPreUserGold_ = coins;
    if (GoldLabel) GoldLabel->set_text(ComMethod::GetThousandCommaText(coins));
}

void CashGoldMgr::initCash(int64_t jellybeans) {
    lnPreUserCash_ = jellybeans;
    if (CashLabel) CashLabel->set_text(ComMethod::GetThousandCommaText(jellybeans));
}

void CashGoldMgr::initCashGold(int64_t jellybeans, int64_t coins) {
    initCash(jellybeans);
    initGold(coins);
}

// Changes the label only: with 1500 coins and 200 of stage gold it shows 1,300, while
// lnPreUserGold_ stays at 1500. OnEnable calls it last because initGold writes the same label.
void CashGoldMgr::initGoldUI() {
    int64_t left = UserData::Coin() - UserData::Instance()->GetStageGold(UserData::StartStageTurnIDX());
    if (GoldLabel) GoldLabel->set_text(ComMethod::GetThousandCommaText(left));
}

void CashGoldMgr::GoStore() {
    eng::SceneManager::LoadScene("Store");
}

void CashGoldMgr::GoldCashUp() {
    StartCoroutine(CountUp(GoldLabel, lnPreUserGold_, true));
    StartCoroutine(CountUp(CashLabel, lnPreUserCash_, false));
}

// Counts the label to the balance in even steps, from either side, within kCountUpSeconds: a step of one
// unit per frame would take hours for a large gap and never end from above.
eng::Routine CashGoldMgr::CountUp(eng::Ref<eng::UILabel> label, int64_t from, bool gold) {
    // The target is read once, so a balance that changes during the count is not followed.
    int64_t target = gold ? UserData::Coin() : UserData::JellyBean();
    int64_t shown = from;
    double elapsed = 0;
    while (shown != target) {
        co_await eng::NextFrame{};
        elapsed += eng::Time::deltaTime();
        double t = std::min(1.0, elapsed / kCountUpSeconds);
        // From 100 to 300, a quarter of the time gives 150. At the end the target itself is taken,
        // so rounding cannot keep the loop running.
        shown = t >= 1.0 ? target
                         : from + static_cast<int64_t>(std::llround(static_cast<double>(target - from) * t));
        if (!label) co_return;
        label->set_text(std::to_string(shown));
    }
}
