#include "screens/CollectionMgr.h"

#include "engine/core/SceneManager.h"
#include "save/UserData.h"

CollectionMgr::EditChoice CollectionMgr::ChooseEdit(const std::string& first, const std::string& second) {
    if (first == strDeck) {
        if (second == strDeck) return {Edit::DeckDeck, false};
        if (second == strDeckEmpty) return {Edit::EmptyDeck, true};
        if (second == strScroll) return {Edit::DeckScroll, false};
    } else if (first == strDeckEmpty) {
        if (second == strDeck) return {Edit::EmptyDeck, false};
        if (second == strScroll) return {Edit::EmptyScroll, false};
    } else if (first == strScroll) {
        if (second == strDeck) return {Edit::DeckScroll, true};
        if (second == strDeckEmpty) return {Edit::EmptyScroll, true};
    }
    return {Edit::Reselect, false};
}

void CollectionMgr::StoreDecks() {
    const UserDataClass& working = UserData::Instance()->data();
    cTabCharList stored = UserData::TabCharList();
    stored.UserStartCharListNum = working.UserStartCharListNum;
    stored.TabUserChar1 = working.TabUserChar1;
    stored.TabUserChar2 = working.TabUserChar2;
    stored.TabUserChar3 = working.TabUserChar3;
    UserData::set_TabCharList(stored);
}

void CollectionMgr::CloseButton() {
    StoreDecks();
    eng::SceneManager::LoadScene("Main");
}
