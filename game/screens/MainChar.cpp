/*
 * Fills the three deck tabs with figures from the saved decks, shows how many characters are owned
 * and exist, and stores which deck is active. init makes the full pass: a slot announcement if one
 * is due, the slot locks, a new figure per filled slot, then the labels and the active tab through
 * initUI. RefreshTabUI creates nothing; it hands the saved characters to figures init has already
 * placed. Decks are numbered from 1, while the toggle vector is indexed from 0.
 */
#include "screens/MainChar.h"

#include "common/ComMethod.h"
#include "common/LanguageMgr.h"
#include "data/CharData.h"
#include "data/DataMgr.h"
#include "data/DeckOpenData.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/res/Resources.h"
#include "save/UserData.h"
#include "screens/DeckUnlockCtrl.h"
#include "screens/MainTabCharItem.h"
#include "screens/MainTabDeckCtrl.h"

// A number other than 1 or 2 falls through to the third deck, so callers must keep to 1 to 3.
std::vector<eng::Ref<eng::GameObject>>& MainChar::TabParent(int deck) {
    return deck == 1 ? tab1Parent : deck == 2 ? tab2Parent : tab3Parent;
}

void MainChar::init() {
    ActiveDeckUnlockPopUp();
    for (auto& deck : mainTabDeck)
        if (deck) deck->initUI();
    const cTabCharList decks = UserData::TabCharList();
    const std::vector<TabUser>* lists[3] = {&decks.TabUserChar1, &decks.TabUserChar2, &decks.TabUserChar3};
    for (int d = 1; d <= 3; ++d) {
        auto& parents = TabParent(d);
        for (const TabUser& slot : *lists[d - 1]) {
            if (!slot.cUserChar) continue;
            // A negative position turns into a huge size_t here, so the one upper bound check
            // below rejects it as well.
            const size_t pos = static_cast<size_t>(slot.nTabPos);
            if (pos >= parents.size() || !parents[pos]) continue;
            eng::GameObject* fig = eng::Resources::Instantiate(objCharItem, parents[pos]->transform());
            if (!fig) continue;
            fig->transform()->set_localPosition({0, 0, 0});
            fig->transform()->set_localScale({1, 1, 1});
            if (auto* item = fig->GetComponent<MainTabCharItem>()) {
                // The character must be set before initUI, which returns at once without one.
                item->set_userChar(slot.cUserChar);
                item->initUI();
            }
        }
    }
    initUI();
}

void MainChar::initUI() {
    DataMgr* dm = DataMgr::Instance();
    if (AllFoundCharLabel && dm->DataChar)
        AllFoundCharLabel->set_text(std::to_string(dm->DataChar->dicCharSkillData.Count()));
    int owned = 0;
    for (const UserChar& c : UserData::CharList().ListChar)
        owned += c.strCharType == UserChar::stGet;
    if (CurrentFoundCharLabel) CurrentFoundCharLabel->set_text(std::to_string(owned));
    const int32_t active = UserData::TabCharList().UserStartCharListNum;
    eng::Debug::Log("UserData.TabCharList.UserStartCharListNum " + std::to_string(active));
    // Deck 2 gives index 1. A stored 0 would wrap to a huge index, hence the test for at least 1
    // as well as the size check.
    const size_t i = static_cast<size_t>(active - 1);
    if (active >= 1 && i < tabToggle.size() && tabToggle[i]) tabToggle[i]->Set(true, true);
}

void MainChar::RefreshTabUI() {
    const cTabCharList decks = UserData::TabCharList();
    const std::vector<TabUser>* lists[3] = {&decks.TabUserChar1, &decks.TabUserChar2, &decks.TabUserChar3};
    for (int d = 1; d <= 3; ++d) {
        auto& parents = TabParent(d);
        for (size_t k = 0; k < parents.size() && k < lists[d - 1]->size(); ++k) {
            if (!parents[k]) continue;
            MainTabCharItem* item = parents[k]->GetComponentInChildren<MainTabCharItem>(false);
            if (!item) continue;
            item->set_userChar((*lists[d - 1])[k].cUserChar);
            item->initUI();
        }
    }
}

// n is a row index of the deck-open table, not a slot number. A missing table or row counts as not
// reached, so nothing is announced before the data is there.
bool MainChar::LevelCheck(int n) const {
    DataMgr* dm = DataMgr::Instance();
    if (!dm->DataDeckOpen) return false;
    const auto& rows = dm->DataDeckOpen->rootData.DeckOpenClass.ListDeckOpenData;
    if (n < 0 || static_cast<size_t>(n) >= rows.size()) return false;
    return UserData::UserLevel() >= rows[static_cast<size_t>(n)].user_level;
}

// Announces at most one slot per call, lowest first. A player who meets rows 0 and 1 together gets
// the 2nd slot on this call and the 3rd on the next, because the flag stored for the 2nd then
// makes the first branch fail.
void MainChar::ActiveDeckUnlockPopUp() {
    UserDeck deck = UserData::Deck();
    std::string key;
    if (LevelCheck(0) && !deck.nDeck_2) {
        deck.nDeck_2 = true;
        key = "Tutoiral_DessertSlot_2nd";
    } else if (LevelCheck(1) && !deck.nDeck_3) {
        deck.nDeck_3 = true;
        key = "Tutoiral_DessertSlot_3rd";
    } else if (LevelCheck(2) && !deck.nDeck_4) {
        deck.nDeck_4 = true;
        key = "Tutoiral_DessertSlot_4th";
    } else {
        return;
    }
    // deck is a local copy, so without this write the same slot would be announced again next
    // time.
    UserData::set_Deck(deck);
    CreatePopUp(key);
}

// Returns null when the template cannot be created or carries no DeckUnlockCtrl. A key without a
// text gives an empty message.
DeckUnlockCtrl* MainChar::CreatePopUp(const std::string& key) {
    eng::GameObject* pop = eng::Resources::Instantiate(objDeckUnlockPopUp);
    if (!pop) return nullptr;
    pop->transform()->set_localPosition({0, 0, 0});
    pop->transform()->set_localScale({1, 1, 1});
    DeckUnlockCtrl* ctrl = pop->GetComponent<DeckUnlockCtrl>();
    if (!ctrl) return nullptr;
    ctrl->SetMessageLabel(LanguageMgr::Instance()->GetLanguage(key).value_or(""));
    ctrl->mainChar = this;
    return ctrl;
}

void MainChar::SelectChar(int32_t n) {
    cTabCharList decks = UserData::TabCharList();
    decks.UserStartCharListNum = n;
    UserData::set_TabCharList(decks);
    UserData::Instance()->SaveData();
}

void MainChar::GoCharacterScene() {
    if (!eng::SceneManager::IsRegistered("Collection")) return;
    eng::SceneManager::LoadScene("Collection");
    UserData::Instance()->data().Charlist = UserData::CharList().ListChar;
}
