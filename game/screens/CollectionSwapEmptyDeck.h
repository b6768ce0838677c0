#pragma once
#include "screens/CollectionSwap.h"

// A deck character moves into an empty slot of the same deck.
class CollectionSwapEmptyDeck : public CollectionSwap {
  public:
    void DoSwap(eng::GameObject* first, eng::GameObject* second) override;
    // The slot at emptyPos gets the character and its old slot is emptied.
    static void ChangeDeck(std::vector<TabUser>& deck, int32_t emptyPos, const UserChar& inDeck);
};
