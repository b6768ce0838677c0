#pragma once
#include <string>

#include "engine/core/Component.h"

// The "Collection" scene's manager.
class CollectionMgr : public eng::Component {
  public:
    // The kinds of a tapped item.
    static constexpr const char* strDeck = "Deck";
    static constexpr const char* strDeckEmpty = "DeckEmpty";
    static constexpr const char* strScroll = "Scroll";

    enum class Edit { DeckDeck, DeckScroll, EmptyDeck, EmptyScroll, Reselect };
    // A second tap's edit; `swapped` when the operation takes the tapped item first and the selection second.
    struct EditChoice {
        Edit edit = Edit::Reselect;
        bool swapped = false;
        bool operator==(const EditChoice&) const = default;
    };
    // By the kinds of the selection (first) and of the tapped item (second); two of the same kind but "Deck"
    // re-select.
    static EditChoice ChooseEdit(const std::string& first, const std::string& second);

    // Writes the working decks and active deck number back into the stored decks in one write.
    static void StoreDecks();
    // Stores the decks and goes back to "Main" at once; no cloud save at this step.
    void CloseButton();
};
