/*
 * Fills the pop-up from the character's table row: a buy button chosen by price, the skill values
 * and the story. The name key leads to a package product and the product to the price on the money
 * button. The explanation is chosen apart from that, by the row's unlock condition. All of it
 * waits for the character and its row, and does nothing without them.
 */
#include "screens/InfoPopUpUnlock.h"

#include "common/ComMethod.h"
#include "common/InfoPopUpNames.h"
#include "common/LanguageMgr.h"
#include "data/DataMgr.h"
#include "data/InappData.h"
#include "save/SavedRows.h"

namespace {
eng::UISprite* SpriteAt(eng::GameObject* parent, std::string_view path) {
    eng::Transform* t = parent ? parent->transform()->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<eng::UISprite>() : nullptr;
}
}  // namespace

// Matches part of the key, so a longer key that contains one of these names still finds its
// product. The comparison is case-sensitive.
std::string InfoPopUpUnlock::PackageOf(const std::string& nameKey) {
    if (nameKey.find("CharName_Coin_queen") != std::string::npos) return "package_coinqueen";
    if (nameKey.find("CharName_CottonCandy") != std::string::npos) return "package_cotton";
    if (nameKey.find("CharName_Candy corn") != std::string::npos) return "package_candycorn";
    return "";
}

// A table that is not loaded, or one without this product, gives the bare sign too.
std::string InfoPopUpUnlock::MoneyText(const std::string& product) {
    std::string text = ComMethod::MoneySign();
    InappData* table = DataMgr::Instance()->DataInapp.get();
    const InappData::InAppDataClass* row = table && !product.empty() ? table->dicData.Find(product) : nullptr;
    if (row) text += ComMethod::MoneyPrice(*row);
    return text;
}

void InfoPopUpUnlock::SetDollarButtonText() {
    if (!infoUserChar_ || !infoUserChar_->CharData) return;
    if (eng::UILabel* l = LabelDollarPrice.get())
        l->set_text(MoneyText(PackageOf(infoUserChar_->CharData->CharName_Reference)));
}

void InfoPopUpUnlock::SetData() {
    if (!infoUserChar_ || !infoUserChar_->CharData) return;
    const CharInfoDataClass& row = *infoUserChar_->CharData;
    // The first price that is not zero wins: a row with 500 in Price_Cash and 3 in Price_Dollar
    // shows the jellybean button. Buttons are only switched on here, so the others keep the state
    // they had.
    if (row.Price_Cash != 0) {
        if (ObjCashButton) ObjCashButton->SetActive(true);
        if (LabelCashPrice) LabelCashPrice->set_text(std::to_string(row.Price_Cash));
    } else if (row.Price_Dollar != 0) {
        if (ObjDollarButton) ObjDollarButton->SetActive(true);
        SetDollarButtonText();
    } else {
        ShowStoreButton(ObjBakeryButton.get());
    }
    if (isLevelling()) {
        eng::GameObject* frame = UseFrame(true);
        SetCurrent(frame, "1", SkillText(1));
        SetNext(frame, "2", SkillText(2));
        return;
    }
    // Without levels there is nothing to compare: the frame reads "Max" with an empty value, and
    // the one skill text goes to its own label.
    SetCurrent(UseFrame(false), "Max", "");
    if (ObjOneLevelSkillText) {
        ObjOneLevelSkillText->SetActive(true);
        if (auto* l = ObjOneLevelSkillText->GetComponent<eng::UILabel>()) l->set_text(SkillText(1));
    }
}

void InfoPopUpUnlock::SetCharExplain() {
    if (!infoUserChar_ || !infoUserChar_->CharData) return;
    const CharInfoDataClass& row = *infoUserChar_->CharData;
    auto* lang = LanguageMgr::Instance();
    const auto normal = LanguageMgr::typeFont::typeFontNomal;
    const std::string& condition = SavedRows::Text(row.Unlock_condition);
    // These two conditions use the view with two texts, the story and the condition. The prices
    // are not looked at here, so a row's condition and its price have to agree for this view to
    // suit the button that SetData shows.
    if (condition == "Unlock_Cash" || condition == "Unlock_Dollar") {
        eng::GameObject* view = ObjUnlockScrollViewPurchase.get();
        if (view) view->SetActive(true);
        for (eng::UISprite* bar :
             {SprUnlockScrollBarPurchase.get(), SprUnlockScrollBarPurchaseCondition.get()})
            if (bar) bar->set_color(colorScrollBarColor);
        if (auto* s = SpriteAt(view, InfoPopUpNames::kCharacterExplain)) s->set_color(colorBGColor);
        if (eng::UILabel* l = LabelCharExplain.get()) lang->GetLanguage(row.Story_Reference, l, normal);
        if (eng::UILabel* l = LabelGetCondition.get())
            lang->GetLanguage(row.LockMessege_Reference, l, normal);
        return;
    }
    eng::GameObject* view = ObjUnlockScrollView.get();
    if (view) view->SetActive(true);
    if (SprUnlockScrollBar) SprUnlockScrollBar->set_color(colorScrollBarColor);
    if (auto* s = SpriteAt(view, InfoPopUpNames::kCharacterExplain)) s->set_color(colorBGColor);
    if (eng::UILabel* l = LabelUnlockExplain.get()) lang->GetLanguage(row.Story_Reference, l, normal);
}
