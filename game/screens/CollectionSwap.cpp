/*
 * Carries an edit from the second tap to the finished screen. SwapCollection blocks touches, then
 * calls the subclass's DoSwap, which changes the deck data and starts one of the moves here. The
 * move marked last sets moving_ and its completion leads through EndMove to AfterSwap; if no such
 * move started, SwapCollection calls AfterSwap itself. Either way the blocker raised at the start
 * is lowered at the end.
 */
#include "screens/CollectionSwap.h"

#include "data/DataMgr.h"
#include "engine/core/Debug.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UINames.h"
#include "save/SavedRows.h"
#include "save/UserData.h"
#include "screens/CollectionCharItem.h"
#include "screens/CollectionDeck.h"
#include "screens/CollectionEmptyItem.h"
#include "screens/CollectionMgr.h"
#include "screens/CollectionScrollMgr.h"

// Returns a pointer into the deck so that the ChangeDeck functions can write through it.
TabUser* CollectionSwap::SlotOf(std::vector<TabUser>& deck, int32_t char_id) {
    for (TabUser& slot : deck)
        if (slot.cUserChar && slot.cUserChar->char_id() == char_id) return &slot;
    return nullptr;
}

// Compares the stored nTabPos, not the index in the vector, so the order of the slots does not
// matter.
TabUser* CollectionSwap::SlotAt(std::vector<TabUser>& deck, int32_t nTabPos) {
    for (TabUser& slot : deck)
        if (slot.nTabPos == nTabPos) return &slot;
    return nullptr;
}

void CollectionSwap::Start() {
    Mgr();
}

// Looked up on first use and then kept, so it also works before Start has run. A failed lookup is
// tried again at the next call, and callers must accept null.
CollectionMgr* CollectionSwap::Mgr() {
    if (!collMgr)
        if (eng::GameObject* g = eng::GameObject::Find(CollectionMgr::kObjectName))
            collMgr = g->GetComponent<CollectionMgr>();
    return collMgr.get();
}

CollectionCharItem* CollectionSwap::Item(eng::GameObject* obj) {
    return obj ? obj->GetComponent<CollectionCharItem>() : nullptr;
}

// The CollectionDeck sits on the item's parent, so the answer changes as soon as Move gives the
// item a new one. Code that needs the old slot must ask before moving.
CollectionDeck* CollectionSwap::SlotObject(eng::GameObject* obj) {
    eng::Transform* parent = obj ? obj->transform()->parent() : nullptr;
    return parent ? parent->gameObject()->GetComponent<CollectionDeck>() : nullptr;
}

// Returns a copy, so the character stays intact while ChangeDeck overwrites the slot it was in.
std::optional<UserChar> CollectionSwap::CharOf(eng::GameObject* obj) {
    CollectionCharItem* item = Item(obj);
    return item ? item->userChar() : std::nullopt;
}

void CollectionSwap::SwapCollection(eng::GameObject* first, eng::GameObject* second) {
    BeforeSwap(first, second);
    // Cleared before DoSwap because Move sets it during that call; a leftover true would skip the
    // finish below.
    moving_ = false;
    DoSwap(first, second);
    // An operation that found nothing to move must not leave the screen blocked.
    if (!moving_) AfterSwap();
}

void CollectionSwap::BeforeSwap(eng::GameObject* first, eng::GameObject* second) {
    CollectionMgr* mgr = Mgr();
    if (mgr && mgr->objTouchBlock) mgr->objTouchBlock->SetActive(true);
    // An object may be a character item or an empty slot's item, so both toggle helpers run and
    // the one that finds no matching component does nothing. A null object is skipped.
    for (eng::GameObject* obj : {first, second}) {
        if (!obj) continue;
        SetUIToggle(obj);
        SetEmptyUIToggle(obj);
    }
    if (mgr) mgr->StopShakeAction();
}

void CollectionSwap::SetUIToggle(eng::GameObject* obj) {
    if (CollectionCharItem* item = Item(obj); item && item->uitoggle) item->uitoggle->Set(false, true);
}

void CollectionSwap::SetEmptyUIToggle(eng::GameObject* obj) {
    auto* empty = obj ? obj->GetComponent<CollectionEmptyItem>() : nullptr;
    if (empty && empty->uitoggle) empty->uitoggle->Set(false, true);
}

void CollectionSwap::EndMove() {
    eng::Debug::Log("EndMove");
    moving_ = false;
    AfterSwap();
}

// Also runs when nothing moved, so the save happens then as well. The list is rebuilt from the
// already changed deck, and the blocker goes last so that no tap reaches a half-built list.
void CollectionSwap::AfterSwap() {
    CollectionMgr* mgr = Mgr();
    if (mgr) mgr->PreSelectCharObject = nullptr;
    UserData::Instance()->SaveData();
    if (mgr && mgr->collCollectionMgr) mgr->collCollectionMgr->initScroll();
    if (mgr && mgr->objTouchBlock) mgr->objTouchBlock->SetActive(false);
}

void CollectionSwap::Move(eng::GameObject* obj, eng::Transform* parent, eng::Vector3 to, bool last) {
    obj->transform()->SetParent(parent, true);
    // The restart follows the change of parent, so the object comes up under the new one before
    // its tween begins.
    obj->SetActive(false);
    obj->SetActive(true);
    eng::Tween t = eng::Tween::MoveTo(obj, {to.x, to.y}, kMoveSeconds).Ease(eng::Ease::OutCubic);
    // When two items move, both tweens take kMoveSeconds, and only the one started last reports
    // back, so AfterSwap runs once per edit.
    if (!last) return;
    moving_ = true;
    t.OnComplete(this, [this] { EndMove(); });
}

void CollectionSwap::SwapMove(eng::GameObject* deckItem, eng::GameObject* listItem) {
    CollectionCharItem* d = Item(deckItem);
    CollectionCharItem* l = Item(listItem);
    if (!d || !l) return;
    // Parents and positions are all read before the first Move, since that call already changes
    // the deck item's parent.
    eng::Transform* slot = deckItem->transform()->parent();
    eng::Transform* grid = listItem->transform()->parent();
    const eng::Vector3 deckAt = deckItem->transform()->position();
    const eng::Vector3 listAt = listItem->transform()->position();
    const auto* slotDeck = SlotObject(deckItem);
    // The slot's own nPos is preferred; the item's nTabPos serves when the parent has no
    // CollectionDeck.
    const int32_t pos = slotDeck ? slotDeck->nPos : d->nTabPos;
    // The two items trade looks as well as places: the deck item takes the list form and the list
    // item the deck form.
    if (d->userChar() && d->userChar()->CharData)
        d->EnableScollChar(d->userChar()->CharData->Sprite_Name, DataMgr::Instance()->atlasColor);
    if (l->userChar() && l->userChar()->CharData)
        l->EnableTabChar(SavedRows::Text(l->userChar()->CharData->CharName_Reference), pos);
    if (l->CharAnimator) l->CharAnimator->SetTrigger("DoIdle");
    Move(deckItem, grid, listAt, false);
    Move(listItem, slot, deckAt, true);
}

void CollectionSwap::SwapMoveDeckDeck(eng::GameObject* a, eng::GameObject* b) {
    CollectionCharItem* ia = Item(a);
    CollectionCharItem* ib = Item(b);
    if (!ia || !ib) return;
    eng::Transform* slotA = a->transform()->parent();
    eng::Transform* slotB = b->transform()->parent();
    const eng::Vector3 atA = a->transform()->position();
    const eng::Vector3 atB = b->transform()->position();
    Move(a, slotB, atB, false);
    Move(b, slotA, atA, true);
    // Runs after both moves, when the parents are already exchanged. With a from slot 2 and b from
    // slot 5, a now finds slot 5 above it and gets nTabPos 5, and b gets 2.
    for (CollectionCharItem* item : {ia, ib}) {
        if (const auto* slot = SlotObject(item->gameObject())) item->nTabPos = slot->nPos;
        item->SetTabDepth();
    }
}

// The empty item itself stays put; it only supplies the target's parent and position.
void CollectionSwap::SwapMoveEmptyDeck(eng::GameObject* emptyItem, eng::GameObject* deckItem) {
    if (!emptyItem || !deckItem) return;
    Move(deckItem, emptyItem->transform()->parent(), emptyItem->transform()->position(), true);
}

void CollectionSwap::SwapMoveEmptyScroll(eng::GameObject* emptyItem, eng::GameObject* listItem) {
    CollectionCharItem* l = Item(listItem);
    if (!emptyItem || !l) return;
    eng::Transform* slot = emptyItem->transform()->parent();
    const auto* slotDeck = slot ? slot->gameObject()->GetComponent<CollectionDeck>() : nullptr;
    if (l->userChar() && l->userChar()->CharData)
        l->EnableTabChar(SavedRows::Text(l->userChar()->CharData->CharName_Reference),
                         slotDeck ? slotDeck->nPos : 0);
    if (l->CharAnimator) l->CharAnimator->SetTrigger("DoIdle");
    Move(listItem, slot, emptyItem->transform()->position(), true);
}

// With no list item to trade places with, the target is a fixed origin. AfterSwap rebuilds the
// list once the move ends.
void CollectionSwap::SwapMoveLeave(eng::GameObject* deckItem) {
    CollectionCharItem* d = Item(deckItem);
    CollectionMgr* mgr = Mgr();
    if (!d || !mgr || !mgr->collCollectionMgr || !mgr->collCollectionMgr->objScrollView) return;
    eng::Transform* grid = mgr->collCollectionMgr->objScrollView->transform()->Find(eng::UINames::kGrid);
    if (d->userChar() && d->userChar()->CharData)
        d->EnableScollChar(d->userChar()->CharData->Sprite_Name, DataMgr::Instance()->atlasColor);
    Move(deckItem, grid, {0, 0, 0}, true);
}
