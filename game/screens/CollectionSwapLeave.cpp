#include "screens/CollectionSwapLeave.h"

void CollectionSwapLeave::ChangeDeck(std::vector<TabUser>& deck, int32_t nTabPos) {
    if (TabUser* slot = SlotAt(deck, nTabPos)) slot->cUserChar.reset();
}
