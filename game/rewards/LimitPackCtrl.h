#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"

class BakeryMgr;

// A package card of the store's carousel; one derived class per package.
class LimitPackCtrl : public eng::Component {
  public:
    static constexpr const char* strCoinQueen = "CharName_Coin_queen";
    static constexpr const char* strCottonCandy = "CharName_CottonCandy";
    static constexpr const char* strCandyCorn = "CharName_Candy corn";

    eng::Ref<BakeryMgr> bakeMgr;
    eng::Ref<eng::UIPanel> objScroll;
    eng::Ref<eng::GameObject> DotImageOn;
    eng::Ref<eng::UILabel> labelName, labelReward, labelPrice;
    int32_t nCharID = 0;

    void Start() override;
    virtual void initCharID() {}
    virtual void initCharText() {}
    virtual void initJellyBeanText();
    virtual void TouchButton() {}

    void ItemTouch();
    void ItemRelease();
    void ItemDrag() {}
    void OnPress(bool pressed) override;
    void OnClick() override { TouchButton(); }

    // The price text of a product: the money sign and the price, in won on a Korean phone, else in dollars.
    static std::string PriceText(const std::string& productId);

  protected:
    void InitCard(const char* productId, const char* nameKey);
    // A press, then the package pop-up of the card's character.
    void SetID(const char* charKey);
    void OpenPackage(const char* productId);
};

class LimitCoinQueenCtrl : public LimitPackCtrl {
  public:
    void initCharID() override { SetID(strCoinQueen); }
    void initCharText() override;
    void initJellyBeanText() override;
    void TouchButton() override;
};

class LimitCandyCornCtrl : public LimitPackCtrl {
  public:
    void initCharID() override { SetID(strCandyCorn); }
    void initCharText() override;
    void initJellyBeanText() override;
    void TouchButton() override;
};

class LimitCottonCtrl : public LimitPackCtrl {
  public:
    void initCharID() override { SetID(strCottonCandy); }
    void initCharText() override;
    void initJellyBeanText() override;
    void TouchButton() override;
};
