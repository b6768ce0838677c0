#pragma once
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "save/TabUser.h"
#include "save/UserChar.h"

// The base of the collection's five edit operations; each subclass overrides DoSwap only.
class CollectionSwap : public eng::Component {
  public:
    virtual void DoSwap(eng::GameObject* first, eng::GameObject* second) {}

    // The first slot of the deck holding that character; null when none does.
    static TabUser* SlotOf(std::vector<TabUser>& deck, int32_t char_id);
    // The slot at that position; null when the deck has none.
    static TabUser* SlotAt(std::vector<TabUser>& deck, int32_t nTabPos);
};
