/*
 * Exchanges two deck characters, first in the working deck and then on screen. If either item has
 * no character, nothing changes.
 */
#include "screens/CollectionSwapDeckDeck.h"

#include <string>

#include "common/ComMethod.h"
#include "common/DeBugMgr.h"
#include "engine/core/Debug.h"
#include "screens/CollectionCharItem.h"

void CollectionSwapDeckDeck::ChangeDeck(std::vector<TabUser>& deck, const UserChar& a, const UserChar& b) {
    TabUser* slotA = SlotOf(deck, a.char_id());
    TabUser* slotB = SlotOf(deck, b.char_id());
    // Both slots are found before either is written: after the first write b's id would stand in
    // two slots.
    if (!slotA || !slotB) return;
    slotA->cUserChar = b;
    slotB->cUserChar = a;
}

void CollectionSwapDeckDeck::DoSwap(eng::GameObject* a, eng::GameObject* b) {
    const auto ca = CharOf(a), cb = CharOf(b);
    if (!ca || !cb) return;
    const auto listing = [](const char* when, eng::GameObject* item) {
        eng::Debug::Log(std::string(when) + std::to_string(Item(item)->nTabPos));
    };
    listing("deck and deck Pre ", a);
    ChangeDeck(ComMethod::GetCurrentTabCharList(), *ca, *cb);
    // Still the old position, since SwapMoveDeckDeck updates nTabPos later.
    listing("deck and deck After ", b);
    DeBugMgr::Instance()->DebugShowTabList();
    SwapMoveDeckDeck(a, b);
}
