/*
 * Runs deck editing as a two-tap exchange. The first tap is kept in PreSelectCharObject and the
 * possible partners are animated; on the second, isDeckCharacter() sorts both objects into deck,
 * empty slot or list, and ChooseEdit() picks the CollectionSwap operation that handles the pair.
 * Everything that looks at the deck uses the one numbered UserStartCharListNum in the working user
 * data. StoreDecks() copies the working decks into the saved record, which CloseButton() does
 * before it leaves the scene.
 */
#include "screens/CollectionMgr.h"

#include "common/CollectionNames.h"
#include "common/ComMethod.h"
#include "common/LanguageMgr.h"
#include "common/SoundMgr.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/SceneManager.h"
#include "save/UserData.h"
#include "screens/CollectionCharItem.h"
#include "screens/CollectionEmptyItem.h"
#include "screens/CollectionScrollMgr.h"
#include "screens/CollectionSwap.h"
#include "screens/CollectionTab.h"
#include "screens/InfoPopUpMgr.h"

namespace {

// The active character item standing in a slot, if any.
CollectionCharItem* ItemIn(eng::GameObject* slot) {
    return slot ? slot->GetComponentInChildren<CollectionCharItem>(false) : nullptr;
}

}  // namespace

// `swapped` means the taps came in the opposite order to the operation's arguments. A list item
// followed by a deck item gives {DeckScroll, true}, so ChangeCharacter() passes the second object
// first and the operation gets deck, then list, whichever was tapped first.
CollectionMgr::EditChoice CollectionMgr::ChooseEdit(const std::string& first, const std::string& second) {
    if (first == strDeck) {
        if (second == strDeck) return {Edit::DeckDeck, false};
        if (second == strDeckEmpty) return {Edit::EmptyDeck, true};
        if (second == strScroll) return {Edit::DeckScroll, false};
    } else if (first == strDeckEmpty) {
        if (second == strDeck) return {Edit::EmptyDeck, false};
        if (second == strScroll) return {Edit::EmptyScroll, false};
    } else if (first == strScroll) {
        if (second == strDeck) return {Edit::DeckScroll, true};
        if (second == strDeckEmpty) return {Edit::EmptyScroll, true};
    }
    // Two list items or two empty slots have nothing to exchange, so the second tap becomes the
    // new first one.
    return {Edit::Reselect, false};
}

void CollectionMgr::Start() {
    TutorialClass tuto = UserData::Tutorial();
    if (tuto.bTutoCollection) {
        if (objTutoTouchBlock) objTutoTouchBlock->SetActive(false);
    } else {
        // Stored before the first panel shows: a visit left halfway does not show it again.
        tuto.bTutoCollection = true;
        UserData::set_Tutorial(tuto);
        if (objTutoTouchBlock) objTutoTouchBlock->SetActive(true);
        StartCoroutine(TutoDelay());
    }
    if (collTab) collTab->init();
    initUILanguage();
    initCollectionImage();
}

// The touch block is already up during this wait, so the player cannot start an edit before the
// first panel appears.
eng::Routine CollectionMgr::TutoDelay() {
    co_await eng::WaitForSeconds{kTutoDelay};
    if (objTutorial_1) objTutorial_1->SetActive(true);
}

void CollectionMgr::initUILanguage() {
    if (labelFound)
        LanguageMgr::Instance()->GetLanguage("Collection_TitleFound", labelFound.get(),
                                             LanguageMgr::typeFont::typeFontNomal);
}

void CollectionMgr::initCollectionImage() {
    LanguageMgr::Instance()->EnableObject(objCollectionEn.get(), objCollectionKo.get());
}

// Decides by character id against the current deck, not by where the object stands: a list item
// whose character is in the deck also counts as strDeck. An object without a CollectionCharItem,
// or null, counts as an empty slot.
std::string CollectionMgr::isDeckCharacter(eng::GameObject* item) const {
    auto* c = item ? item->GetComponent<CollectionCharItem>() : nullptr;
    if (!c) return strDeckEmpty;
    const int32_t id = c->userChar() ? c->userChar()->char_id() : 0;
    for (const TabUser& slot : ComMethod::GetCurrentTabCharList())
        if (slot.cUserChar && slot.cUserChar->char_id() == id) return strDeck;
    return strScroll;
}

// Called by character items and empty slots alike, for the first and the second tap;
// PreSelectCharObject tells which one it is.
void CollectionMgr::ChangeCharacter(eng::GameObject* item) {
    if (!item) return;
    if (!PreSelectCharObject) {
        ShakeAction(item);
        Select(item);
        return;
    }
    SoundMgr::Instance()->PlaySfxSound(SoundMgr::eSound::Collection_Change);
    eng::GameObject* first = PreSelectCharObject.get();
    const EditChoice choice = ChooseEdit(isDeckCharacter(first), isDeckCharacter(item));
    CollectionSwap* op = nullptr;
    switch (choice.edit) {
        case Edit::DeckDeck:
            op = collSwapDeckDeck.get();
            break;
        case Edit::DeckScroll:
            op = collSwapDeckScroll.get();
            break;
        case Edit::EmptyDeck:
            op = collSwapEmptyDeck.get();
            break;
        case Edit::EmptyScroll:
            op = collSwapEmptyScroll.get();
            break;
        case Edit::Reselect:
            ShakeAction(item);
            Select(item);
            return;
    }
    // With no operation wired for the pair nothing changes, and the first selection stays.
    if (!op) return;
    ShowLeaveButton(first, false);
    if (choice.swapped)
        op->SwapCollection(item, first);
    else
        op->SwapCollection(first, item);
}

// Hides the old item's leave button before moving the selection, so that two items do not offer it
// at once. Only an item that counts as being in the deck gets the button.
void CollectionMgr::Select(eng::GameObject* item) {
    if (PreSelectCharObject && PreSelectCharObject.get() != item)
        ShowLeaveButton(PreSelectCharObject.get(), false);
    PreSelectCharObject = item;
    ShowLeaveButton(item, isDeckCharacter(item) == strDeck);
}

void CollectionMgr::ShowLeaveButton(eng::GameObject* item, bool on) {
    auto* c = item ? item->GetComponent<CollectionCharItem>() : nullptr;
    if (c && c->objLeaveButton) c->objLeaveButton->SetActive(on);
}

void CollectionMgr::CancelSelect() {
    StopShakeAction();
    DropSelection();
}

// The selection may be a character or an empty slot, so both components are tried. The pointer is
// cleared last, after the button and toggle of the old object are reset.
void CollectionMgr::DropSelection() {
    eng::GameObject* sel = PreSelectCharObject.get();
    if (!sel) return;
    ShowLeaveButton(sel, false);
    if (auto* c = sel->GetComponent<CollectionCharItem>(); c && c->uitoggle) c->uitoggle->Set(false, true);
    if (auto* e = sel->GetComponent<CollectionEmptyItem>(); e && e->uitoggle) e->uitoggle->Set(false, true);
    PreSelectCharObject = nullptr;
}

// Leaving involves one item only, hence the null second argument.
void CollectionMgr::LeaveSelected() {
    if (PreSelectCharObject && collLeave) collLeave->SwapCollection(PreSelectCharObject.get(), nullptr);
}

// Returns a copy of the current deck's slots, or an empty list when the tab object or deck is not
// found, so callers simply loop over nothing.
std::vector<eng::Ref<eng::GameObject>> CollectionMgr::getCharObject() const {
    eng::GameObject* g = eng::GameObject::Find(CollectionTab::kObjectName);
    auto* tab = g ? g->GetComponent<CollectionTab>() : nullptr;
    auto* slots = tab ? tab->TabParent(UserData::Instance()->data().UserStartCharListNum) : nullptr;
    return slots ? *slots : std::vector<eng::Ref<eng::GameObject>>{};
}

// The arrows match getCharObject() by index; EmptyDeckAnimation() relies on that.
std::vector<eng::Ref<eng::GameObject>> CollectionMgr::getCharArrowObject() const {
    eng::GameObject* g = eng::GameObject::Find(CollectionTab::kObjectName);
    auto* tab = g ? g->GetComponent<CollectionTab>() : nullptr;
    auto* arrows = tab ? tab->TabParentArrow(UserData::Instance()->data().UserStartCharListNum) : nullptr;
    return arrows ? *arrows : std::vector<eng::Ref<eng::GameObject>>{};
}

// Animates just the objects that ChooseEdit() can pair with this one. A deck item moves the other
// deck items, the empty slots' arrows and the list; an empty slot moves deck and list, but no
// arrows; a list item moves the deck and the arrows, but not the list.
void CollectionMgr::ShakeAction(eng::GameObject* item) {
    const std::string kind = isDeckCharacter(item);
    if (kind == strDeck) {
        auto* c = item->GetComponent<CollectionCharItem>();
        PlayShakeAction(getCharObject(), c && c->userChar() ? c->userChar()->char_id() : 0);
        ScrollViewCharAnimation("DoShake");
    } else if (kind == strDeckEmpty) {
        ScrollViewCharAnimation("DoShake");
        DeckAnimation("DoShake");
    } else {
        DeckAnimation("DoShake");
        EmptyDeckAnimation(true);
    }
}

void CollectionMgr::StopShakeAction() {
    DeckAnimation("DoIdle");
    ScrollViewCharAnimation("DoIdle");
    EmptyDeckAnimation(false);
}

// Skips the item with `char_id`, the selected one, so only its possible partners shake. Slots
// without an active character item show their arrow instead.
void CollectionMgr::PlayShakeAction(const std::vector<eng::Ref<eng::GameObject>>& slots, int32_t char_id) {
    for (const auto& slot : slots) {
        if (!slot) continue;
        CollectionCharItem* item = ItemIn(slot.get());
        if (!item) {
            auto* empty = slot->GetComponentInChildren<CollectionEmptyItem>(false);
            if (empty && empty->objArrow) {
                empty->objArrow->SetActive(true);
                if (auto* skel = empty->objArrow->GetComponent<eng::SkeletonAnimation>())
                    skel->Initialize(true);
            }
        } else if ((!item->userChar() || item->userChar()->char_id() != char_id) && item->CharAnimator) {
            item->CharAnimator->SetTrigger("DoShake");
        }
    }
}

void CollectionMgr::ScrollViewCharAnimation(const std::string& trigger) {
    if (!collCollectionMgr) return;
    for (CollectionCharItem* item : collCollectionMgr->Items())
        if (item->CharSpr)
            if (auto* a = item->CharSpr->GetComponent<eng::Animator>()) a->SetTrigger(trigger);
}

void CollectionMgr::DeckAnimation(const std::string& trigger) {
    for (const auto& slot : getCharObject())
        if (CollectionCharItem* item = ItemIn(slot.get()); item && item->CharAnimator)
            item->CharAnimator->SetTrigger(trigger);
}

// Switching off hides every arrow, whatever its slot holds. Switching on shows an arrow only where
// the slot's empty touch area is active, so filled slots get none.
void CollectionMgr::EmptyDeckAnimation(bool on) {
    const auto arrows = getCharArrowObject();
    const auto slots = getCharObject();
    for (size_t i = 0; i < arrows.size(); ++i) {
        if (!arrows[i]) continue;
        if (!on) {
            arrows[i]->SetActive(false);
            continue;
        }
        // The index is checked because the two lists are fetched separately and may differ in
        // length.
        eng::Transform* empty = i < slots.size() && slots[i]
                                    ? slots[i]->transform()->Find(CollectionNames::kEmptyTouchBG)
                                    : nullptr;
        if (!empty || !empty->gameObject()->activeInHierarchy()) continue;
        arrows[i]->SetActive(true);
        if (auto* skel = arrows[i]->GetComponent<eng::SkeletonAnimation>()) skel->Initialize(true);
    }
}

void CollectionMgr::ShowPopUp(const UserChar& userChar) {
    if (infoPopUpMgr) infoPopUpMgr->MakePopUp(userChar);
}

void CollectionMgr::StoreDecks() {
    const UserDataClass& working = UserData::Instance()->data();
    // Starts from the saved record and replaces only the deck number and the three decks, so its
    // other fields are written back unchanged.
    cTabCharList stored = UserData::TabCharList();
    stored.UserStartCharListNum = working.UserStartCharListNum;
    stored.TabUserChar1 = working.TabUserChar1;
    stored.TabUserChar2 = working.TabUserChar2;
    stored.TabUserChar3 = working.TabUserChar3;
    UserData::set_TabCharList(stored);
}

void CollectionMgr::CloseButton() {
    // Must come before the scene change, or this visit's edits would not reach the saved record
    // here.
    StoreDecks();
    eng::SceneManager::LoadScene("Main");
}
