#pragma once
#include "screens/CollectionSwap.h"

// A deck character leaves the deck for the list.
class CollectionSwapLeave : public CollectionSwap {
  public:
    void DoSwap(eng::GameObject* first, eng::GameObject* second) override;
    static void ChangeDeck(std::vector<TabUser>& deck, int32_t nTabPos);
};
