/*
 * Puts a list character into the slot of a deck character, found by that character's id. The deck
 * is written before SwapMove so that the list rebuilt afterwards includes the one and omits the
 * other.
 */
#include "screens/CollectionSwapDeckScroll.h"

#include "common/ComMethod.h"
#include "common/DeBugMgr.h"

void CollectionSwapDeckScroll::ChangeDeck(std::vector<TabUser>& deck, const UserChar& inDeck,
                                          const UserChar& fromList) {
    if (TabUser* slot = SlotOf(deck, inDeck.char_id())) slot->cUserChar = fromList;
}

void CollectionSwapDeckScroll::DoSwap(eng::GameObject* deckItem, eng::GameObject* listItem) {
    const auto inDeck = CharOf(deckItem), fromList = CharOf(listItem);
    if (!inDeck || !fromList) return;
    ChangeDeck(ComMethod::GetCurrentTabCharList(), *inDeck, *fromList);
    DeBugMgr::Instance()->DebugShowTabList();
    SwapMove(deckItem, listItem);
}
