#include "screens/CollectionSwapEmptyScroll.h"

void CollectionSwapEmptyScroll::ChangeDeck(std::vector<TabUser>& deck, int32_t emptyPos,
                                           const UserChar& fromList) {
    if (TabUser* to = SlotAt(deck, emptyPos)) to->cUserChar = fromList;
}
