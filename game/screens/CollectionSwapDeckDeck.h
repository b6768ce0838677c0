#pragma once
#include "screens/CollectionSwap.h"

// Two deck characters exchange slots.
class CollectionSwapDeckDeck : public CollectionSwap {
  public:
    void DoSwap(eng::GameObject* first, eng::GameObject* second) override;
    // The working deck's change: a's slot gets b's character and b's slot gets a's.
    static void ChangeDeck(std::vector<TabUser>& deck, const UserChar& a, const UserChar& b);
};
