#pragma once
#include "screens/CollectionSwap.h"

// A list character takes a deck character's slot; the deck character goes to the list.
class CollectionSwapDeckScroll : public CollectionSwap {
  public:
    void DoSwap(eng::GameObject* first, eng::GameObject* second) override;
    static void ChangeDeck(std::vector<TabUser>& deck, const UserChar& inDeck, const UserChar& fromList);
};
