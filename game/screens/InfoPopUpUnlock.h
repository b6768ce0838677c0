#pragma once
#include <string>

#include "screens/InfoPopUpBase.h"

// The information of a character that can be obtained: the first two levels' skill values, its story and
// its price (jellybeans, else money, else the store).
class InfoPopUpUnlock : public InfoPopUpBase {
  public:
    eng::Ref<eng::GameObject> ObjUnlockScrollView, ObjUnlockScrollViewPurchase;
    eng::Ref<eng::UISprite> SprUnlockScrollBar, SprUnlockScrollBarPurchase,
        SprUnlockScrollBarPurchaseCondition;
    eng::Ref<eng::GameObject> ObjBakeryButton, ObjDollarButton, ObjCashButton, ObjTrialButton;
    // The prices on the jellybean and money buttons; the story of the plain explanation, the story and
    // the condition of the one with a price.
    eng::Ref<eng::UILabel> LabelCashPrice, LabelDollarPrice, LabelUnlockExplain, LabelCharExplain,
        LabelGetCondition;

    void SetCharExplain() override;
    void SetData() override;
    void SetDollarButtonText();

    // The package product of a character's name key; empty when it has none.
    static std::string PackageOf(const std::string& nameKey);
    // The money price of that product on this phone: "₩" and the won price on a Korean system, else "$"
    // and the dollar price; the sign alone without a product.
    static std::string MoneyText(const std::string& product);
};
