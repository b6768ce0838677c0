#pragma once
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "save/TabUser.h"
#include "save/UserChar.h"

class CollectionCharItem;
class CollectionDeck;
class CollectionMgr;

// The base of the collection's five edit operations; each subclass overrides DoSwap only. An edit changes
// the working deck at once, moves the items in 0.5 s behind the blocker, and when the move ends clears the
// selection, uploads the cloud save once and rebuilds the list.
class CollectionSwap : public eng::Component {
  public:
    static constexpr float kMoveSeconds = 0.5f;

    eng::Ref<CollectionMgr> collMgr;

    void Start() override;
    // The entry of an edit.
    void SwapCollection(eng::GameObject* first, eng::GameObject* second);
    void BeforeSwap(eng::GameObject* first, eng::GameObject* second);
    void SetUIToggle(eng::GameObject* obj);
    void SetEmptyUIToggle(eng::GameObject* obj);
    virtual void DoSwap(eng::GameObject* first, eng::GameObject* second) {}
    // The completion of an operation's last tween.
    void EndMove();
    void AfterSwap();

    // The moves.
    void SwapMove(eng::GameObject* deckItem, eng::GameObject* listItem);
    void SwapMoveDeckDeck(eng::GameObject* a, eng::GameObject* b);
    void SwapMoveEmptyDeck(eng::GameObject* emptyItem, eng::GameObject* deckItem);
    void SwapMoveEmptyScroll(eng::GameObject* emptyItem, eng::GameObject* listItem);
    void SwapMoveLeave(eng::GameObject* deckItem);

    // The first slot of the deck holding that character; null when none does.
    static TabUser* SlotOf(std::vector<TabUser>& deck, int32_t char_id);
    // The slot at that position; null when the deck has none.
    static TabUser* SlotAt(std::vector<TabUser>& deck, int32_t nTabPos);

  protected:
    CollectionMgr* Mgr();
    static CollectionCharItem* Item(eng::GameObject* obj);
    static CollectionDeck* SlotObject(eng::GameObject* obj);
    static std::optional<UserChar> CharOf(eng::GameObject* obj);
    // Takes the new parent keeping its place on screen, then tweens to `to`; the last one names EndMove.
    void Move(eng::GameObject* obj, eng::Transform* parent, eng::Vector3 to, bool last);

  private:
    bool moving_ = false;
};
