/*
 * Takes a character out of the deck by emptying the slot at the item's nTabPos, then sends the
 * item to the list.
 */
#include "screens/CollectionSwapLeave.h"

#include "common/ComMethod.h"
#include "common/DeBugMgr.h"
#include "screens/CollectionCharItem.h"
#include "screens/CollectionDeck.h"

void CollectionSwapLeave::ChangeDeck(std::vector<TabUser>& deck, int32_t nTabPos) {
    if (TabUser* slot = SlotAt(deck, nTabPos)) slot->cUserChar.reset();
}

void CollectionSwapLeave::DoSwap(eng::GameObject* deckItem, eng::GameObject*) {
    CollectionCharItem* item = Item(deckItem);
    if (!item) return;
    ChangeDeck(ComMethod::GetCurrentTabCharList(), item->nTabPos);
    // Done before SwapMoveLeave, after which the item's parent is the grid.
    if (CollectionDeck* slot = SlotObject(deckItem)) {
        slot->SetEmptyTouchBG(true);
        slot->SetDeckSprite(true);
    }
    DeBugMgr::Instance()->DebugShowTabList();
    SwapMoveLeave(deckItem);
}
