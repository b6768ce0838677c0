#include "screens/CollectionSwapDeckDeck.h"

void CollectionSwapDeckDeck::ChangeDeck(std::vector<TabUser>& deck, const UserChar& a, const UserChar& b) {
    TabUser* slotA = SlotOf(deck, a.char_id());
    TabUser* slotB = SlotOf(deck, b.char_id());
    if (!slotA || !slotB) return;
    slotA->cUserChar = b;
    slotB->cUserChar = a;
}
