#include "screens/CollectionSwapEmptyDeck.h"

void CollectionSwapEmptyDeck::ChangeDeck(std::vector<TabUser>& deck, int32_t emptyPos,
                                         const UserChar& inDeck) {
    // The old slot is found before the move: afterwards the character stands in two.
    TabUser* from = SlotOf(deck, inDeck.char_id());
    TabUser* to = SlotAt(deck, emptyPos);
    if (!from || !to || from == to) return;
    to->cUserChar = inDeck;
    from->cUserChar.reset();
}
