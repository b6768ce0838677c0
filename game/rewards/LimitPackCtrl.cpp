/*
 * Fills in a store package card and turns presses on it into calls on the carousel's BakeryMgr.
 * Start writes the texts and then looks up the character's id, which OpenPackage later needs to
 * find that character. A press halts the carousel and a release restarts it, while a click goes
 * through the derived class's TouchButton to OpenPackage. The derived classes differ only in
 * product id, text keys and character key.
 */
#include "rewards/LimitPackCtrl.h"

#include "common/ComMethod.h"
#include "common/LanguageMgr.h"
#include "data/DataMgr.h"
#include "data/InappData.h"
#include "engine/core/Debug.h"
#include "engine/tween/Tween.h"
#include "rewards/BakeryMgr.h"
#include "rewards/InAppPurchaser.h"
#include "rewards/InfoPopUpTarget.h"
#include "save/UserData.h"

namespace {
void Text(const char* key, eng::UILabel* label) {
    if (label) LanguageMgr::Instance()->GetLanguage(key, label, LanguageMgr::typeFont::typeFontBold);
}
}  // namespace

// Gives an empty string when the price table is not loaded or has no row for the product, so
// InitCard then blanks the price label.
std::string LimitPackCtrl::PriceText(const std::string& productId) {
    InappData* table = DataMgr::Instance()->DataInapp.get();
    const InappData::InAppDataClass* row = table ? table->dicData.Find(productId) : nullptr;
    if (!row) return "";
    return ComMethod::MoneySign() + ComMethod::MoneyPrice(*row);
}

void LimitPackCtrl::Start() {
    initCharText();
    initJellyBeanText();
    initCharID();
}

void LimitPackCtrl::initJellyBeanText() {
    if (labelReward)
        LanguageMgr::Instance()->GetLanguage("Store_Packge1_Dessert", labelReward.get(),
                                             LanguageMgr::typeFont::typeFontNomal);
}

void LimitPackCtrl::InitCard(const char* productId, const char* nameKey) {
    if (labelPrice) labelPrice->set_text(PriceText(productId));
    Text(nameKey, labelName.get());
}

// FindCharID answers 0 for no match here, and nCharID then keeps its earlier value.
void LimitPackCtrl::SetID(const char* charKey) {
    if (int32_t id = UserData::Instance()->FindCharID(charKey); id != 0) nCharID = id;
}

void LimitPackCtrl::OnPress(bool pressed) {
    if (pressed)
        ItemTouch();
    else
        ItemRelease();
}

// With no manager or a single card nothing is touched. ItemRelease makes the same test, so a press
// and its release stay paired.
void LimitPackCtrl::ItemTouch() {
    BakeryMgr* mgr = bakeMgr.get();
    if (!mgr || mgr->LimitListCount() == 1) return;
    mgr->bTouch = true;
    mgr->TouchDot(false);
    // The slide under way and the routine that starts slides are stopped separately; stopping just
    // one would let the cards move on under the finger.
    if (objScroll) eng::Tween::Stop(objScroll->gameObject());
    mgr->StopLimitRoutine();
    eng::Debug::Log("item Touch");
}

void LimitPackCtrl::ItemRelease() {
    BakeryMgr* mgr = bakeMgr.get();
    if (!mgr || mgr->LimitListCount() == 1) return;
    mgr->bTouch = true;
    mgr->RestartLimitRoutine();
    eng::Debug::Log("ItemRelease");
    mgr->TouchDot(true);
}

// The click halts the carousel first, and when the pop-up opens this method leaves it halted.
void LimitPackCtrl::OpenPackage(const char* productId) {
    ItemTouch();
    BakeryMgr* mgr = bakeMgr.get();
    if (!mgr) return;
    const std::optional<UserChar> entry = UserData::Instance()->Get_UnlockCharacters(nCharID);
    // The entry is empty when nCharID matches no character, for instance while it is still 0.
    if (!mgr->objLimitCharPopUp || !entry) {
        eng::Debug::Log(std::string("Package card ") + productId + ": no package pop-up to show");
        // ItemTouch has already stopped the carousel, and with no pop-up coming up it has to be
        // set going again here.
        if (mgr->LimitListCount() > 1) {
            mgr->RestartLimitRoutine();
            mgr->TouchDot(true);
        }
        return;
    }
    mgr->objLimitCharPopUp->SetActive(true);
    if (auto* pop = mgr->objLimitCharPopUp->GetComponent<InfoPopUpTarget>()) pop->initInfoPopUp(*entry);
}

void LimitCoinQueenCtrl::initCharText() {
    InitCard(InAppPurchaser::productId_coinqueen, "Store_Packge1_Dessert");
}
void LimitCoinQueenCtrl::initJellyBeanText() {
    Text("Store_Packge1_EtcReward", labelReward.get());
}
void LimitCoinQueenCtrl::TouchButton() {
    OpenPackage(InAppPurchaser::productId_coinqueen);
}

void LimitCandyCornCtrl::initCharText() {
    InitCard(InAppPurchaser::productId_candycorn, "Store_Packge2_Dessert");
}
void LimitCandyCornCtrl::initJellyBeanText() {
    Text("Store_Packge2_EtcReward", labelReward.get());
}
void LimitCandyCornCtrl::TouchButton() {
    OpenPackage(InAppPurchaser::productId_candycorn);
}

void LimitCottonCtrl::initCharText() {
    InitCard(InAppPurchaser::productId_cotton, "Store_Packge3_Dessert");
}
void LimitCottonCtrl::initJellyBeanText() {
    Text("Store_Packge3_EtcReward", labelReward.get());
}
void LimitCottonCtrl::TouchButton() {
    OpenPackage(InAppPurchaser::productId_cotton);
}
