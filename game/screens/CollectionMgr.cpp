#include "screens/CollectionMgr.h"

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
