/*
 * Fills an empty deck position with a list character: the data first, then the slot's look, then
 * the move.
 */
#include "screens/CollectionSwapEmptyScroll.h"

#include "common/ComMethod.h"
#include "common/DeBugMgr.h"
#include "screens/CollectionDeck.h"
#include "screens/CollectionEmptyItem.h"

void CollectionSwapEmptyScroll::ChangeDeck(std::vector<TabUser>& deck, int32_t emptyPos,
                                           const UserChar& fromList) {
    // A position the deck does not have leaves it unchanged.
    if (TabUser* to = SlotAt(deck, emptyPos)) to->cUserChar = fromList;
}

void CollectionSwapEmptyScroll::DoSwap(eng::GameObject* emptyItem, eng::GameObject* listItem) {
    auto* empty = emptyItem ? emptyItem->GetComponent<CollectionEmptyItem>() : nullptr;
    const auto fromList = CharOf(listItem);
    if (!empty || !fromList) return;
    ChangeDeck(ComMethod::GetCurrentTabCharList(), empty->nPos, *fromList);
    // Hidden but still under its slot, so SwapMoveEmptyScroll can read the parent and position
    // from it.
    emptyItem->SetActive(false);
    if (CollectionDeck* slot = SlotObject(emptyItem)) slot->SetDeckSprite(false);
    DeBugMgr::Instance()->DebugShowTabList();
    SwapMoveEmptyScroll(emptyItem, listItem);
}
