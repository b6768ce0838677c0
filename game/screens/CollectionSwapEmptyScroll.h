#pragma once
#include "screens/CollectionSwap.h"

// A list character goes into an empty slot.
class CollectionSwapEmptyScroll : public CollectionSwap {
  public:
    void DoSwap(eng::GameObject* first, eng::GameObject* second) override;
    static void ChangeDeck(std::vector<TabUser>& deck, int32_t emptyPos, const UserChar& fromList);
};
