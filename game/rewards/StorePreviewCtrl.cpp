/*
 * Shows the preview of one store box and starts its purchase. initUI and initGoldUI keep the
 * animation names and let Fill look up the box's table row, copy it and dress the panel from it.
 * The buy buttons pass the copied price to Buy, which checks the balance, loads the StoreBoxPopUp
 * with box name, animations and price, and activates it. Nothing is deducted here; StoreBoxPopUp
 * takes the payment. A successful Fill has to come before a purchase, since Buy works from strBox
 * and randomBoxdata.
 */
#include "rewards/StorePreviewCtrl.h"

#include "common/ComMethod.h"
#include "common/LanguageMgr.h"
#include "common/StoreNames.h"
#include "data/DataMgr.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "rewards/BakeryMgr.h"
#include "rewards/PrizeBox_Base.h"
#include "rewards/StoreBoxPopUp.h"
#include "save/UserData.h"

namespace {

// Writes a number two levels down: the panel's child named by grade, then that child's count
// label. A missing panel, child or label is skipped silently.
void SetNum(eng::GameObject* panel, std::string_view grade, int32_t value) {
    eng::Transform* part = panel ? panel->transform()->Find(grade) : nullptr;
    if (eng::Transform* t = part ? part->Find(StoreNames::kGuaranteeCount) : nullptr)
        if (auto* l = t->gameObject()->GetComponent<eng::UILabel>()) l->set_text(std::to_string(value));
}

void SetPrice(eng::GameObject* button, int64_t price) {
    if (!button) return;
    button->SetActive(true);
    if (eng::Transform* t = button->transform()->Find(StoreNames::kPriceLabel))
        if (auto* l = t->gameObject()->GetComponent<eng::UILabel>())
            l->set_text(ComMethod::GetThousandCommaText(price));
}

void Show(eng::GameObject* g, bool on) {
    if (g) g->SetActive(on);
}

}  // namespace

bool StorePreviewCtrl::initUI(const std::string& box, const std::string& boxAni,
                              const std::string& boxStopAni) {
    strBoxAni = boxAni;
    strBoxStopAni = boxStopAni;
    return Fill(box, true);
}

// Passing false leaves out the guarantee panels, the coin count and the guarantee caption. The
// choice of buy button does not depend on it; Fill makes that by box name.
bool StorePreviewCtrl::initGoldUI(const std::string& box, const std::string& boxAni,
                                  const std::string& boxStopAni) {
    strBoxAni = boxAni;
    strBoxStopAni = boxStopAni;
    return Fill(box, false);
}

bool StorePreviewCtrl::Fill(const std::string& box, bool guarantee) {
    RandomProbData* table = DataMgr::Instance()->DataRandomProb.get();
    const RadomBoxData* row = table ? table->dicData.Find(box) : nullptr;
    // Checked before the panel changes, so a box without a row leaves the previous strBox, row
    // copy and labels in place.
    if (!row) {
        eng::Debug::LogWarning("Store: no box row \"" + box + "\"; the house stays closed");
        return false;
    }
    // A copy, so that a later purchase uses the same price the panel shows.
    randomBoxdata = *row;
    strBox = box;
    LanguageMgr* lang = LanguageMgr::Instance();
    if (guarantee) {
        // All four are hidden first because an earlier box or language may have left another one
        // on.
        for (auto* g : {objGuaranteeTwo_eng.get(), objGuaranteeOne_eng.get(), objGuaranteeTwo_kor.get(),
                        objGuaranteeOne_kor.get()})
            Show(g, false);
        const bool en = lang->isEnglish();
        // The gorgeous count picks the panel: Need_SavoryCount 3 with Need_GorgeousCount 1 shows
        // the two-part panel with 3 and 1, while 3 with 0 shows the one-part panel with 3.
        if (row->Need_GorgeousCount <= 0) {
            eng::GameObject* one = en ? objGuaranteeOne_eng.get() : objGuaranteeOne_kor.get();
            Show(one, true);
            SetNum(one, StoreNames::kGuaranteeSavory, row->Need_SavoryCount);
        } else {
            eng::GameObject* two = en ? objGuaranteeTwo_eng.get() : objGuaranteeTwo_kor.get();
            Show(two, true);
            SetNum(two, StoreNames::kGuaranteeSavory, row->Need_SavoryCount);
            SetNum(two, StoreNames::kGuaranteeGorgeous, row->Need_GorgeousCount);
        }
    }
    if (sprBox) {
        if (box == "shop_goldbox1")
            sprBox->set_spriteName(strGoldWaferHouse);
        else if (box == "shop_goldbox2")
            sprBox->set_spriteName(strGoldCakeHouse);
        else if (box == "shop_cashbox1")
            sprBox->set_spriteName(strCashOreoHouse);
        else if (box == "shop_cashbox2")
            sprBox->set_spriteName(strCashMacaronHouse);
        else
            sprBox->set_spriteName("");
    }
    // Both buttons start hidden and SetPrice shows the matching one, so shop_goldbox1 offers only
    // coins. A box name outside the four gets no button.
    Show(obj_jellyBtn.get(), false);
    Show(obj_GoldBtn.get(), false);
    if (box == "shop_goldbox1" || box == "shop_goldbox2") SetPrice(obj_GoldBtn.get(), row->Cost_Gold);
    if (box == "shop_cashbox1" || box == "shop_cashbox2") SetPrice(obj_jellyBtn.get(), row->Cost_Cash);
    const char* title = box == "shop_cashbox1"   ? "StoreGatcha_Cash1"
                        : box == "shop_cashbox2" ? "StoreGatcha_Cash2"
                        : box == "shop_goldbox1" ? "StoreGatcha_Coin1"
                        : box == "shop_goldbox2" ? "StoreGatcha_Coin2"
                                                 : nullptr;
    if (title && uiTitleLabelBox)
        lang->GetLanguage(title, uiTitleLabelBox.get(), LanguageMgr::typeFont::typeFontNomal);
    if (labelCharCount) {
        labelCharCount->set_text(std::to_string(row->Reward_Count));
        if (labelCharCaption)
            lang->GetLanguage("Store_DessertBox_numbers", labelCharCaption.get(),
                              LanguageMgr::typeFont::typeFontBold);
    }
    if (guarantee && labelGoldCount) {
        labelGoldCount->set_text(std::to_string(row->Goldbox));
        if (labelGoldCaption)
            lang->GetLanguage("Store_CoinBox_numbers", labelGoldCaption.get(),
                              LanguageMgr::typeFont::typeFontNomal);
    }
    if (guarantee && LabelGuarantee)
        lang->GetLanguage("Preview_Guaranteed", LabelGuarantee.get(), LanguageMgr::typeFont::typeFontBold);
    return true;
}

void StorePreviewCtrl::ShowPopUp() {
    if (ani_PopUp) ani_PopUp->SetTrigger("Enable");
}

void StorePreviewCtrl::ClosePreviewPopUp() {
    gameObject()->SetActive(false);
}

void StorePreviewCtrl::BuyButton() {
    Buy(randomBoxdata.Cost_Cash, UserData::JellyBean(), "NotEnough_JellyBean", false);
}

void StorePreviewCtrl::BuyGoldButton() {
    Buy(randomBoxdata.Cost_Gold, UserData::Coin(), "NotEnough_Coin", true);
}

void StorePreviewCtrl::Buy(int64_t price, int64_t balance, const char* notEnoughKey, bool gold) {
    // An early answer for the player: StoreExtra compares again when it pays. A balance equal to
    // the price is enough.
    if (balance < price) {
        if (bakeryMgr) bakeryMgr->ShowNotEnoughMoney(notEnoughKey);
        return;
    }
    auto* opener = objGetReward ? objGetReward->GetComponent<StoreBoxPopUp>() : nullptr;
    if (!opener || !opener->prizebox) {
        eng::Debug::LogError("Store: box " + strBox + " not opened: the store has no box opener");
        return;
    }
    // A box still revealing keeps its pop-up: the next one waits for it.
    if (opener->opening()) return;
    // The checks are done by now, so a refused purchase leaves the preview open. The opener gets
    // its box name, animations and price before objGetReward is activated, so it never starts with
    // the previous box's values.
    gameObject()->SetActive(false);
    opener->prizebox->strBoxName = strBox;
    opener->strBoxAnimation = strBoxAni;
    opener->strBoxStopAnimation = strBoxStopAni;
    // One currency carries the price and the other is 0: 500 coins become SetPrice(500, 0), 30
    // jellybeans SetPrice(0, 30).
    opener->SetPrice(gold ? price : 0, gold ? 0 : price);
    objGetReward->SetActive(true);
    if (auto* a = objGetReward->GetComponent<eng::Animator>()) a->SetTrigger("OnEnablePopUp");
}
