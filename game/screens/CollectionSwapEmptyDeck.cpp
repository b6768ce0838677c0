/*
 * Moves a deck character to an empty position, keeping the deck data, the item's nTabPos and the
 * old slot's look in step before the move starts.
 */
#include "screens/CollectionSwapEmptyDeck.h"

#include "common/ComMethod.h"
#include "common/DeBugMgr.h"
#include "screens/CollectionCharItem.h"
#include "screens/CollectionDeck.h"
#include "screens/CollectionEmptyItem.h"

void CollectionSwapEmptyDeck::ChangeDeck(std::vector<TabUser>& deck, int32_t emptyPos,
                                         const UserChar& inDeck) {
    // The old slot is found before the move: afterwards the character stands in two.
    TabUser* from = SlotOf(deck, inDeck.char_id());
    TabUser* to = SlotAt(deck, emptyPos);
    // With from and to the same slot, the reset below would erase the character just written.
    if (!from || !to || from == to) return;
    to->cUserChar = inDeck;
    from->cUserChar.reset();
}

void CollectionSwapEmptyDeck::DoSwap(eng::GameObject* emptyItem, eng::GameObject* deckItem) {
    auto* empty = emptyItem ? emptyItem->GetComponent<CollectionEmptyItem>() : nullptr;
    CollectionCharItem* item = Item(deckItem);
    const auto inDeck = CharOf(deckItem);
    if (!empty || !item || !inDeck) return;
    ChangeDeck(ComMethod::GetCurrentTabCharList(), empty->nPos, *inDeck);
    item->nTabPos = empty->nPos;
    emptyItem->SetActive(false);
    // The old slot is reached through the item's parent, so this must come before
    // SwapMoveEmptyDeck changes it.
    if (CollectionDeck* old = SlotObject(deckItem)) {
        old->SetEmptyTouchBG(true);
        old->SetDeckSprite(true);
    }
    DeBugMgr::Instance()->DebugShowTabList();
    SwapMoveEmptyDeck(emptyItem, deckItem);
}
