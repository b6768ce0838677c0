/*
 * Fills the collection's three decks with character figures, then shows the found counts and the
 * active tab. Start copies the stored decks into the working record and init reads that record
 * through listchar, so Start has to run first. Deck numbers count from 1, vector indexes from 0.
 * init calls initUI last, because switching the active tab on sets off the building of the
 * character list.
 */
#include "screens/CollectionTab.h"

#include "common/ComMethod.h"
#include "data/CharInfoData.h"
#include "data/DataMgr.h"
#include "engine/res/Resources.h"
#include "save/SavedRows.h"
#include "save/UserData.h"
#include "screens/CollectionCharItem.h"
#include "screens/CollectionDeck.h"
#include "screens/CollectionTabDeckCtrl.h"

std::vector<TabUser>& CollectionTab::listchar(int32_t deck) {
    return ComMethod::GetTabCharList(deck);
}

// Gives null for a deck number outside 1 to 3; init loops over exactly these numbers and so
// dereferences the result unchecked.
std::vector<eng::Ref<eng::GameObject>>* CollectionTab::TabParent(int32_t deck) {
    return deck == 1 ? &tab1Parent : deck == 2 ? &tab2Parent : deck == 3 ? &tab3Parent : nullptr;
}

std::vector<eng::Ref<eng::GameObject>>* CollectionTab::TabParentArrow(int32_t deck) {
    return deck == 1   ? &tab1ParentArrow
           : deck == 2 ? &tab2ParentArrow
           : deck == 3 ? &tab3ParentArrow
                       : nullptr;
}

void CollectionTab::Start() {
    const cTabCharList stored = UserData::TabCharList();
    UserDataClass& working = UserData::Instance()->data();
    working.UserStartCharListNum = stored.UserStartCharListNum;
    working.TabUserChar1 = stored.TabUserChar1;
    working.TabUserChar2 = stored.TabUserChar2;
    working.TabUserChar3 = stored.TabUserChar3;
}

void CollectionTab::init() {
    for (auto& ctrl : collectionTabCtrl)
        if (ctrl) ctrl->initUI();
    for (int32_t d = 1; d <= 3; ++d) {
        const std::vector<TabUser>& list = listchar(d);
        auto& parents = *TabParent(d);
        // Stops at the shorter of the two: 5 entries and 4 slots fill slots 0 to 3. An entry
        // without a character leaves its slot looking empty.
        for (size_t k = 0; k < list.size() && k < parents.size(); ++k) {
            if (!list[k].cUserChar || !parents[k]) continue;
            eng::GameObject* fig = eng::Resources::Instantiate(objCharItem, parents[k]->transform());
            if (!fig) continue;
            fig->transform()->set_localPosition({0, 0, 0});
            fig->transform()->set_localScale({1, 1, 1});
            if (auto* deck = parents[k]->GetComponent<CollectionDeck>()) {
                deck->SetDeckSprite(false);
                deck->SetEmptyTouchBG(false);
            }
            auto* item = fig->GetComponent<CollectionCharItem>();
            if (!item) continue;
            item->set_userChar(list[k].cUserChar);
            // The item gets the slot's own nPos; the loop index serves where the slot has no
            // CollectionDeck.
            const auto* slot = parents[k]->GetComponent<CollectionDeck>();
            item->EnableTabChar(SavedRows::Text(list[k].cUserChar->CharData->CharName_Reference),
                                slot ? slot->nPos : static_cast<int32_t>(k));
        }
    }
    initUI();
}

void CollectionTab::initUI() {
    DataMgr* dm = DataMgr::Instance();
    if (AllFoundCharLabel && dm->DataCharInfo)
        AllFoundCharLabel->set_text(
            std::to_string(dm->DataCharInfo->rootData.CharInfoClass.ListCharInfoData.size()));
    int owned = 0;
    for (const UserChar& c : UserData::Instance()->data().Charlist)
        owned += c.strCharType == UserChar::stGet;
    if (CurrentFoundCharLabel) CurrentFoundCharLabel->set_text(std::to_string(owned));
    const int32_t active = UserData::Instance()->data().UserStartCharListNum;
    // Deck 2 gives index 1. Deck 0 would wrap to a huge index, so the next line tests active >= 1
    // as well as the size.
    const size_t i = static_cast<size_t>(active - 1);
    if (active >= 1 && i < tabToggle.size() && tabToggle[i]) tabToggle[i]->Set(true, true);
}

void CollectionTab::SelectChar(int32_t n) {
    UserData* user = UserData::Instance();
    user->data().UserStartCharListNum = n;
    user->SaveData();
}
