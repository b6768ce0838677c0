/*
 * Swaps jellybeans for coins once the player confirms, and writes prices on the store's labels.
 * StoreOk takes its amounts from nCashNum and nGoldNum, which must be filled in before the player
 * answers; it pays, logs, starts the coin fly-in and closes the question. The two Start methods
 * only fill labels, one from the box table and the other from BakeryMgr's constants.
 */
#include "rewards/StoreCoinPopUp.h"

#include <string>

#include "common/LanguageMgr.h"
#include "data/DataMgr.h"
#include "data/RandomProbData.h"
#include "engine/core/Debug.h"
#include "engine/prefs/PrefsBatch.h"
#include "rewards/BakeryMgr.h"
#include "rewards/StoreJellyGold.h"
#include "save/UserData.h"

void StoreCoinPopUp::OnEnable() {
    LanguageMgr* lang = LanguageMgr::Instance();
    lang->EnableObject(objYes_En.get(), objYes_Ko.get());
    lang->EnableObject(objNo_En.get(), objNo_Ko.get());
    if (goldLabel)
        lang->GetLanguage("Store_Exchange_JellyBean", goldLabel.get(), LanguageMgr::typeFont::typeFontNomal);
}

void StoreCoinPopUp::StoreOk() {
    BakeryMgr* mgr = Mgrbakery.get();
    if (!mgr) return;
    {
        // Jellybeans off and coins on: one write, or neither.
        eng::PrefsBatch batch;
        // The payment comes first: when UseCash refuses, the early return skips the coins and the
        // question stays active.
        if (!mgr->UseCash(nCashNum)) {
            mgr->ShowNotEnoughMoney("NotEnough_JellyBean");
            return;
        }
        UserData::Instance()->SetCoin(nGoldNum);
    }
    eng::Debug::Write(eng::LogLevel::Info, "Grant exchange: jellybeans -" + std::to_string(nCashNum) +
                                               ", coins +" + std::to_string(nGoldNum));
    // The coins are already granted here, so a missing StoreJellyGold costs only the animation.
    // LnGoldCount has to be set first because PlayGoldAnimation reads it.
    if (StoreJellyGold* fly = StoreJellyGold::Find()) {
        fly->LnGoldCount = nGoldNum;
        fly->PlayGoldAnimation();
    }
    gameObject()->SetActive(false);
}

void StoreCoinPopUp::StoreCancel() {
    gameObject()->SetActive(false);
}

void Store_PackCtrl::Start() {
    RandomProbData* table = DataMgr::Instance()->DataRandomProb.get();
    if (!table) return;
    const std::pair<const char*, eng::UILabel*> houses[] = {{"shop_cashbox1", labelCash_1.get()},
                                                            {"shop_cashbox2", labelCash_2.get()},
                                                            {"shop_goldbox1", labelCoin_1.get()},
                                                            {"shop_goldbox2", labelCoin_2.get()}};
    // A jellybean price wins over a coin price: Cost_Cash 0 with Cost_Gold 500 shows 500, while
    // Cost_Cash 30 shows 30. A missing row leaves its label as it is.
    for (auto [box, label] : houses)
        if (const RadomBoxData* row = table->dicData.Find(box); row && label)
            label->set_text(std::to_string(row->Cost_Cash > 0 ? row->Cost_Cash : row->Cost_Gold));
}

void Store_CoinCtrl::Start() {
    const std::pair<eng::UILabel*, int64_t> labels[] = {
        {labelCoin_1.get(), BakeryMgr::Gold1},      {labelCoin_2.get(), BakeryMgr::Gold2},
        {labelCoin_3.get(), BakeryMgr::Gold3},      {labelJellyBean_1.get(), BakeryMgr::Cash1},
        {labelJellyBean_2.get(), BakeryMgr::Cash2}, {labelJellyBean_3.get(), BakeryMgr::Cash3}};
    for (auto [label, value] : labels)
        if (label) label->set_text(std::to_string(value));
}
