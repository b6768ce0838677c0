#include "screens/CollectionSwapDeckScroll.h"

void CollectionSwapDeckScroll::ChangeDeck(std::vector<TabUser>& deck, const UserChar& inDeck,
                                          const UserChar& fromList) {
    if (TabUser* slot = SlotOf(deck, inDeck.char_id())) slot->cUserChar = fromList;
}
