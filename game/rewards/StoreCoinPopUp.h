#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"

class BakeryMgr;

// The exchange question: jellybeans for coins.
class StoreCoinPopUp : public eng::Component {
  public:
    eng::Ref<eng::UILabel> goldLabel;
    eng::Ref<BakeryMgr> Mgrbakery;
    eng::Ref<eng::GameObject> objYes_En, objYes_Ko, objNo_En, objNo_Ko;
    int64_t nGoldNum = 0;
    int64_t nCashNum = 0;

    void OnEnable() override;
    void StoreOk();
    void StoreCancel();
};

// The fixed prices of the house row and of the exchange row.
class Store_PackCtrl : public eng::Component {
  public:
    eng::Ref<eng::UILabel> labelCash_1, labelCash_2, labelCoin_1, labelCoin_2;
    void Start() override;
};

class Store_CoinCtrl : public eng::Component {
  public:
    eng::Ref<eng::UILabel> labelCoin_1, labelCoin_2, labelCoin_3;
    eng::Ref<eng::UILabel> labelJellyBean_1, labelJellyBean_2, labelJellyBean_3;
    void Start() override;
};
