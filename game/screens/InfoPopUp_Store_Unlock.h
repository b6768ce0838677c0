#pragma once
#include "screens/InfoPopUpUnlock.h"

class BakeryMgr;
class InAppPurchaser;

// The store's package pop-up: the obtainable character's information with a buy button; closing it lets
// the package carousel slide again.
class InfoPopUp_Store_Unlock : public InfoPopUpUnlock {
  public:
    eng::Ref<BakeryMgr> bakeMgr;
    eng::Ref<InAppPurchaser> inapp;

    void BuyButton();
    void CloseStoreButton();
};
