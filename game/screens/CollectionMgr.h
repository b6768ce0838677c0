#pragma once
#include <string>
#include <vector>

#include "common/CollectionNames.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/UILabel.h"
#include "save/UserChar.h"

class CollectionScrollMgr;
class CollectionSwap;
class CollectionTab;
class InfoPopUpMgr;

// The "Collection" scene's manager: its start (tutorial, decks, title), the two-tap edits and their hints,
// the information pop-up and the close button.
class CollectionMgr : public eng::Component {
  public:
    static constexpr const char* kObjectName = CollectionNames::kCollectionMgr.data();
    // The kinds of a tapped item.
    static constexpr const char* strDeck = "Deck";
    static constexpr const char* strDeckEmpty = "DeckEmpty";
    static constexpr const char* strScroll = "Scroll";
    // The first tutorial panel shows this long after the first visit opens.
    static constexpr float kTutoDelay = 0.5f;

    eng::Ref<CollectionTab> collTab;
    eng::Ref<CollectionScrollMgr> collCollectionMgr;
    eng::Ref<InfoPopUpMgr> infoPopUpMgr;
    eng::Ref<eng::GameObject> PreSelectCharObject;
    eng::Ref<CollectionSwap> collSwapDeckDeck, collSwapDeckScroll, collSwapEmptyDeck, collSwapEmptyScroll,
        collLeave;
    eng::Ref<eng::GameObject> objTouchBlock;
    eng::Ref<eng::UILabel> labelFound;
    eng::Ref<eng::GameObject> objCollectionEn, objCollectionKo;
    eng::Ref<eng::GameObject> objTutorial_1;
    eng::Ref<eng::GameObject> objTutoTouchBlock;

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

    void Start() override;
    void initUILanguage();
    void initCollectionImage();

    // A tap on an owned item or an empty slot: selects it, or with a selection runs the edit of the two.
    void ChangeCharacter(eng::GameObject* item);
    bool isSelectCharacter() const { return static_cast<bool>(PreSelectCharObject); }
    std::string isDeckCharacter(eng::GameObject* item) const;
    // Stops the hints, switches the selected item's toggle off and clears the selection.
    void CancelSelect();
    void SelectNotGetChar() { CancelSelect(); }
    // Switches the selected item's toggle off and clears the selection (the hints stay as they are).
    void DropSelection();
    // The leave button of the selected deck item.
    void LeaveSelected();

    // Hints.
    void ShakeAction(eng::GameObject* item);
    void StopShakeAction();
    void PlayShakeAction(const std::vector<eng::Ref<eng::GameObject>>& slots, int32_t char_id);
    void ScrollViewCharAnimation(const std::string& trigger);
    void DeckAnimation(const std::string& trigger);
    void EmptyDeckAnimation(bool on);
    std::vector<eng::Ref<eng::GameObject>> getCharObject() const;
    std::vector<eng::Ref<eng::GameObject>> getCharArrowObject() const;

    void ShowPopUp(const UserChar& userChar);

    // Writes the working decks and active deck number back into the stored decks in one write.
    static void StoreDecks();
    // Stores the decks and goes back to "Main" at once; no cloud save at this step.
    void CloseButton();

  private:
    eng::Routine TutoDelay();
    void Select(eng::GameObject* item);
    void ShowLeaveButton(eng::GameObject* item, bool on);
};
