#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "save/TabUser.h"

class CollectionTabDeckCtrl;

// The collection's three decks. While the scene is open every edit and tab change works on the working copy
// in the mirror record; only the close button writes it back.
class CollectionTab : public eng::Component {
  public:
    static constexpr const char* kObjectName = "CollectionTab";

    eng::Ref<eng::UILabel> AllFoundCharLabel;
    eng::Ref<eng::UILabel> CurrentFoundCharLabel;
    // The slot objects of decks 1 to 3 by slot position; each carries a CollectionDeck.
    std::vector<eng::Ref<eng::GameObject>> tab1Parent, tab2Parent, tab3Parent;
    std::string objCharItem = "Collection/CharItem";
    std::vector<eng::Ref<eng::UIToggle>> tabToggle;
    std::vector<eng::Ref<eng::GameObject>> tab1ParentArrow, tab2ParentArrow, tab3ParentArrow;
    std::vector<eng::Ref<CollectionTabDeckCtrl>> collectionTabCtrl;

    // The working list of deck 1, 2 or 3.
    static std::vector<TabUser>& listchar(int32_t deck);
    std::vector<eng::Ref<eng::GameObject>>* TabParent(int32_t deck);
    std::vector<eng::Ref<eng::GameObject>>* TabParentArrow(int32_t deck);

    // Copies the stored decks and the active deck number into the working copy; starts before the manager.
    void Start() override;
    // Slot locks, the deck items, the found counts and the active tab (whose handler builds the list).
    void init();
    void initUI();
    // Sets the working active deck and uploads the cloud save; the selection and the list stay.
    void SelectChar(int32_t n);
};
