#include "screens/CollectionSwap.h"

TabUser* CollectionSwap::SlotOf(std::vector<TabUser>& deck, int32_t char_id) {
    for (TabUser& slot : deck)
        if (slot.cUserChar && slot.cUserChar->char_id() == char_id) return &slot;
    return nullptr;
}

TabUser* CollectionSwap::SlotAt(std::vector<TabUser>& deck, int32_t nTabPos) {
    for (TabUser& slot : deck)
        if (slot.nTabPos == nTabPos) return &slot;
    return nullptr;
}
