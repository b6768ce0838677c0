/*
 * Turns the shown character's name key into one of three package purchases; a key that matches
 * none buys nothing. Closing hides the pop-up and wakes the carousel.
 */
#include "screens/InfoPopUp_Store_Unlock.h"

#include <string>

#include "engine/core/Debug.h"
#include "rewards/BakeryMgr.h"
#include "rewards/InAppPurchaser.h"

void InfoPopUp_Store_Unlock::BuyButton() {
    if (!infoUserChar_ || !infoUserChar_->CharData) return;
    InAppPurchaser* buyer = inapp ? inapp.get() : InAppPurchaser::Instance();
    const std::string& key = infoUserChar_->CharData->CharName_Reference;
    // PackageOf tests the same three names for the price, so both lists have to change together,
    // or the price shown and the package bought part ways.
    if (key.find("CharName_Coin_queen") != std::string::npos) {
        eng::Debug::Log("Buy coinqueen");
        buyer->BuyProduct_PackageCoinQueen();
    } else if (key.find("CharName_CottonCandy") != std::string::npos) {
        eng::Debug::Log("Buy Cotton");
        buyer->BuyProduct_PackageCotton();
    } else if (key.find("CharName_Candy corn") != std::string::npos) {
        eng::Debug::Log("Buy CandyCorn");
        buyer->BuyProduct_PackageCandyCorn();
    }
}

void InfoPopUp_Store_Unlock::CloseStoreButton() {
    gameObject()->SetActive(false);
    BakeryMgr* mgr = bakeMgr.get();
    // A count of 1 leaves the slide routine and the dots as they are.
    if (!mgr || mgr->LimitListCount() == 1) return;
    mgr->RestartLimitRoutine();
    // The card's press took the dots' touch away.
    mgr->TouchDot(true);
}
