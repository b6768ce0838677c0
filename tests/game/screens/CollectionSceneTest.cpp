/*
 * Runs the collection screen as a loaded scene and drives it with taps, drags and direct calls. A
 * test builds Collection, may change the stored data, and then calls Open, which fills the working
 * character list and loads the scene. The checks compare the objects on screen, the working data
 * behind UserData::Instance()->data() and the stored data from the UserData getters. Cloud saves
 * are counted by their log line, so tests that count them settle earlier saves and clear the log
 * before the action they measure.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FrontendTestSupport.h"
#include "common/ComMethod.h"
#include "data/DataMgr.h"
#include "data/DeckOpenData.h"
#include "engine/anim/Animator.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "save/UserData.h"
#include "save/UserDataCloud.h"
#include "screens/CollectionCharItem.h"
#include "screens/CollectionDeck.h"
#include "screens/CollectionEmptyItem.h"
#include "screens/CollectionMgr.h"
#include "screens/CollectionScrollMgr.h"
#include "screens/CollectionTab.h"
#include "screens/InfoPopUpBase.h"
#include "tests/game/GameHarness.h"

namespace {

// The collection entered from a new player's main screen, the way MainChar.GoCharacterScene enters it.
struct Collection {
    GameHarness h;
    // Loads no scene yet, so a test can still change levels, decks or characters before Open. A
    // first visit is made by clearing the collection's own tutorial flag and storing the rest as
    // it was.
    explicit Collection(bool firstVisit = false) {
        fetest::NewPlayer(h);
        if (firstVisit) {
            TutorialClass t = UserData::Tutorial();
            t.bTutoCollection = false;
            UserData::set_Tutorial(t);
        }
    }
    void Open() {
        // The copy comes before the load so that the scene finds the working characters when it
        // starts.
        UserData::Instance()->data().Charlist = UserData::CharList().ListChar;
        h.LoadScene("Collection");
        h.Step(2);
    }
    // Looked up again on each call and usable only after Open, since the result of Find is not
    // checked.
    CollectionMgr* mgr() const { return h.Find("CollectionMgr")->GetComponent<CollectionMgr>(); }
    CollectionTab* tab() const { return h.Find("CollectionTab")->GetComponent<CollectionTab>(); }
    CollectionScrollMgr* list() const { return mgr()->collCollectionMgr.get(); }
    eng::GameObject* slot(int k) const {
        // Follows the active tab: after a switch from deck 1 to deck 2, the same k names a slot of
        // deck 2. k counts from 0.
        return (*tab()->TabParent(UserData::Instance()->data().UserStartCharListNum))[k].get();
    }
    CollectionCharItem* deckItem(int k) const {
        // Passing false leaves out hidden children, so null means that the slot shows no character
        // at the moment.
        return slot(k)->GetComponentInChildren<CollectionCharItem>(false);
    }
    CollectionEmptyItem* emptyItem(int k) const {
        return slot(k)->GetComponentInChildren<CollectionEmptyItem>(false);
    }
    // The first owned list item.
    CollectionCharItem* ownedListItem() const {
        // An item may have no character, so that is tested before its state is read.
        for (CollectionCharItem* item : list()->Items())
            if (item->userChar() && item->userChar()->strCharType == UserChar::stGet) return item;
        return nullptr;
    }
    // Calls the toggle's handler directly, with no hit test, so a touch blocker cannot stop it.
    // Where the path of a real touch matters, the tests use the harness's Tap.
    static void Tap(eng::GameObject* touchArea) { touchArea->GetComponent<eng::UIToggle>()->OnClick(); }
};

TEST(CollectionScene, FirstVisitStoresItsFlagAtOnceAndShowsThePanelsInTurn) {
    Collection c(true);
    c.Open();
    // The flag is stored before any panel is up, so leaving halfway through would not bring the
    // panels back on the next visit.
    EXPECT_TRUE(UserData::Tutorial().bTutoCollection);
    EXPECT_TRUE(c.mgr()->objTutoTouchBlock->activeSelf());
    EXPECT_FALSE(c.mgr()->objTutorial_1->activeSelf());
    c.h.RunFor(0.5f);
    ASSERT_TRUE(c.mgr()->objTutorial_1->activeSelf());
    ASSERT_TRUE(fetest::Settle(c.h));
    // The panels are looked up once, before the taps, because the loop still has to examine each
    // one after it has been hidden.
    eng::GameObject* panels[] = {c.h.Find("UI Root")->transform()->Find("TutoCollection_1")->gameObject(),
                                 c.h.Find("UI Root")->transform()->Find("TutoCollection_2")->gameObject(),
                                 c.h.Find("UI Root")->transform()->Find("TutoCollection_3")->gameObject()};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(panels[i]->activeSelf()) << i;
        c.h.Tap("UI Root/TutoCollection_" + std::to_string(i + 1) + "/Panel/Button");
        // The two waits bracket the closing time: at 0.65 s the panel is still up, at 0.75 s it is
        // gone. The check at the top of the loop then requires the next panel to be showing
        // already.
        c.h.RunFor(0.65f);
        EXPECT_TRUE(panels[i]->activeSelf()) << "still up before 0.7 s: " << i;
        c.h.RunFor(0.1f);
        EXPECT_FALSE(panels[i]->activeSelf()) << i;
    }
    EXPECT_FALSE(c.mgr()->objTutoTouchBlock->activeSelf());
}

// A drag that starts in the gap between two rows of items moves the list; the frame around it stays put,
// and the last row comes to rest inside it.
TEST(CollectionScene, ADragBetweenItemsScrollsTheListInsideItsFixedFrame) {
    Collection c;
    c.Open();
    const std::vector<CollectionCharItem*> items = c.list()->Items();
    ASSERT_GT(items.size(), 12u);  // more rows than the frame shows
    eng::GameObject* frame = eng::GameObject::Find("Shelf");
    ASSERT_TRUE(frame);
    auto* frameSprite = frame->GetComponent<eng::UIWidget>();
    const eng::Vector3 frameAt = frame->transform()->position();
    const eng::Vector3 firstAt = items.front()->transform()->position();
    // Items 0 and 4 stand one above the other; the point halfway lies in the gap between them.
    const eng::Vector3 below = items[4]->transform()->position();
    auto* cam = eng::UICamera::FindCameraForLayer(frame->layer());
    ASSERT_TRUE(cam);
    // The midpoint is only useful if it misses both items. The two hit tests below make sure of
    // that, so the drag cannot begin on an item by mistake.
    const eng::Vector2 gap = cam->WorldToScreen((firstAt + below) * 0.5f);
    ASSERT_NE(eng::UICamera::HitTest(gap), items.front()->objScrollTouchInfo.get());
    ASSERT_NE(eng::UICamera::HitTest(gap), items[4]->objScrollTouchInfo.get());
    using P = eng::test::Harness::Phase;
    // Each drag goes up 500 pixels in ten moves of 50, one per frame, and then gets two seconds to
    // come to rest. Three of them are meant to bring the list to its end, where the last row is
    // checked.
    for (int drag = 0; drag < 3; ++drag) {
        c.h.Touch(P::Began, gap);
        c.h.Step();
        for (int dy = 50; dy <= 500; dy += 50) {
            c.h.Touch(P::Moved, {gap.x, gap.y + static_cast<float>(dy)});
            c.h.Step();
        }
        c.h.Touch(P::Ended, {gap.x, gap.y + 500});
        c.h.RunFor(2);
    }
    // A loose lower bound, as the full distance depends on how many rows the list has.
    EXPECT_GT(items.front()->transform()->position().y - firstAt.y, 200);
    EXPECT_EQ(frame->transform()->position(), frameAt);
    const eng::UIRect inside = frameSprite->worldRect();
    const eng::Vector3 lastAt = items.back()->transform()->position();
    EXPECT_TRUE(inside.Contains({lastAt.x, lastAt.y})) << lastAt.y;
}

TEST(CollectionScene, ALaterVisitShowsNoPanel) {
    Collection c;
    c.Open();
    // Longer than the half second in which a first visit shows its first panel, so an unwanted
    // panel would be up by now.
    c.h.RunFor(1.f);
    EXPECT_FALSE(c.mgr()->objTutoTouchBlock->activeSelf());
    EXPECT_FALSE(c.mgr()->objTutorial_1->activeSelf());
}

TEST(CollectionScene, AnOwnedListCharacterGoesIntoAnEmptySlotWithOneSave) {
    Collection c;
    c.Open();
    // Opening the scene starts a save of its own. It has to finish before the log is cleared, or
    // its success line would be counted with the save of the move.
    ASSERT_TRUE(fetest::Settle(c.h));
    ASSERT_FALSE(ComMethod::GetCurrentTabCharList()[0].cUserChar.has_value());
    CollectionCharItem* item = c.ownedListItem();
    ASSERT_TRUE(item);
    // The id is noted now because the same item belongs to the deck after the move.
    const int32_t id = item->userChar()->char_id();
    c.h.ClearLog();
    Collection::Tap(item->objScrollTouchInfo.get());
    EXPECT_EQ(c.mgr()->PreSelectCharObject.get(), item->gameObject());
    // The second tap changes the working deck at once, while the item is still moving; the blocker
    // keeps touches out until the screen has caught up.
    Collection::Tap(c.emptyItem(0)->gameObject());
    EXPECT_TRUE(c.mgr()->objTouchBlock->activeSelf());
    ASSERT_TRUE(ComMethod::GetCurrentTabCharList()[0].cUserChar.has_value());
    EXPECT_EQ(ComMethod::GetCurrentTabCharList()[0].cUserChar->char_id(), id);
    // The move ends between 0.45 s and 0.55 s, so the blocker is checked on both sides of that
    // moment.
    c.h.RunFor(0.45f);
    EXPECT_TRUE(c.mgr()->objTouchBlock->activeSelf());
    EXPECT_EQ(c.h.CountLog("OnSavedGame Save success"), 0);  // the save comes when the move ends
    c.h.RunFor(0.1f);
    EXPECT_FALSE(c.mgr()->objTouchBlock->activeSelf());
    ASSERT_TRUE(fetest::Settle(c.h));
    EXPECT_EQ(c.h.CountLog("OnSavedGame Save success"), 1);
    // The list item itself is moved into the slot, so the pointer is the same and not just the
    // character.
    EXPECT_EQ(c.deckItem(0), item);
    for (CollectionCharItem* shown : c.list()->Items())
        EXPECT_NE(shown->userChar()->char_id(), id);
}

// Two owned characters of the table set into deck slots 0 and 1 (slot 1 opened by the player's level).
void TwoInDeck(Collection& c) {
    // Call this before Open, because the scene takes its decks from the stored data when it
    // starts. The function returns void, as ASSERT_EQ requires.
    UserData::set_UserLevel(3);
    cTabCharList decks = UserData::TabCharList();
    int placed = 0;
    // placed is both the count and the next slot index: the first owned character goes to slot 0,
    // the second to slot 1, and the rest are passed over.
    for (const UserChar& ch : UserData::CharList().ListChar)
        if (ch.strCharType == UserChar::stGet && placed < 2) decks.TabUserChar1[placed++].cUserChar = ch;
    UserData::set_TabCharList(decks);
    ASSERT_EQ(placed, 2);
}

TEST(CollectionScene, ASecondTapOnADeckCharacterExchangesTheTwoAndTheirDepths) {
    Collection c;
    TwoInDeck(c);
    c.Open();
    CollectionCharItem* a = c.deckItem(0);
    CollectionCharItem* b = c.deckItem(1);
    ASSERT_TRUE(a && b);
    // The ids are read before the taps, so the check afterwards does not depend on what the items
    // hold by then.
    const int32_t ida = a->userChar()->char_id(), idb = b->userChar()->char_id();
    Collection::Tap(a->objTabTouchInfo.get());
    EXPECT_TRUE(a->objLeaveButton->activeSelf());  // the leave button shows on the selection only
    EXPECT_FALSE(b->objLeaveButton->activeSelf());
    Collection::Tap(b->objTabTouchInfo.get());
    // Waits out the move, which takes about half a second, before the items' places are read.
    c.h.RunFor(0.6f);
    EXPECT_EQ(ComMethod::GetCurrentTabCharList()[0].cUserChar->char_id(), idb);
    EXPECT_EQ(ComMethod::GetCurrentTabCharList()[1].cUserChar->char_id(), ida);
    // The objects change places along with the data: b now sits under slot 0, and each item's
    // nTabPos has to match its new slot.
    EXPECT_EQ(c.deckItem(0), b);
    EXPECT_EQ(b->nTabPos, 0);
    EXPECT_EQ(a->nTabPos, 1);
    EXPECT_FALSE(c.mgr()->isSelectCharacter());
}

TEST(CollectionScene, ANotOwnedCharacterDropsTheSelectionAndNothingMoves) {
    Collection c;
    TwoInDeck(c);
    c.Open();
    CollectionCharItem* locked = nullptr;
    // Takes the first list item whose character the player does not own; the check on locked keeps
    // later ones from replacing it.
    for (CollectionCharItem* item : c.list()->Items())
        if (!locked && !UserData::Instance()->isGetCharacters(item->userChar()->char_id())) locked = item;
    ASSERT_TRUE(locked);
    // A copy of the working deck, so it keeps the old contents even if the taps were to change the
    // deck.
    const auto before = ComMethod::GetCurrentTabCharList();
    c.h.ClearLog();
    Collection::Tap(c.deckItem(0)->objTabTouchInfo.get());
    Collection::Tap(locked->objScrollTouchInfo.get());
    EXPECT_FALSE(c.mgr()->isSelectCharacter());
    // A blocker that stays off shows that no move was started, which the unchanged slot 0 confirms
    // in the data.
    EXPECT_FALSE(c.mgr()->objTouchBlock->activeSelf());
    EXPECT_FALSE(c.deckItem(0)->uitoggle->value());
    EXPECT_EQ(ComMethod::GetCurrentTabCharList()[0].cUserChar->char_id(), before[0].cUserChar->char_id());
}

TEST(CollectionScene, TheLeaveButtonEmptiesTheSelectedSlotAndDoesNothingWithoutOne) {
    Collection c;
    TwoInDeck(c);
    c.Open();
    CollectionCharItem* a = c.deckItem(0);
    const int32_t id = a->userChar()->char_id();
    // Called directly, since the button is hidden while nothing is selected. Without a selection
    // the call must not start a move.
    a->LeaveButton();  // nothing selected
    EXPECT_FALSE(c.mgr()->objTouchBlock->activeSelf());
    Collection::Tap(a->objTabTouchInfo.get());
    a->LeaveButton();
    EXPECT_TRUE(c.mgr()->objTouchBlock->activeSelf());
    // As with placing a character, the working slot is emptied at once, before the item has left
    // the screen.
    EXPECT_FALSE(ComMethod::GetCurrentTabCharList()[0].cUserChar.has_value());
    // A touch during the move reaches nothing but the blocker.
    c.h.Tap("UI Root/Decks/Deck1/Slot1");
    // The selection is still a and the item in slot 1 is not switched on, so the tap never reached
    // that slot.
    EXPECT_EQ(c.mgr()->PreSelectCharObject.get(), a->gameObject());
    EXPECT_FALSE(c.deckItem(1)->uitoggle->value());
    c.h.RunFor(0.6f);
    EXPECT_TRUE(c.emptyItem(0));
    // Once the move is over, the character has to be offered in the list again, or the player
    // could not put it back.
    bool listed = false;
    for (CollectionCharItem* item : c.list()->Items())
        listed = listed || item->userChar()->char_id() == id;
    EXPECT_TRUE(listed);
}

TEST(CollectionScene, OpensOnTheStoredActiveDeckAndCloseStoresTheTabWithoutACloudSave) {
    Collection c;
    cTabCharList decks = UserData::TabCharList();
    decks.UserStartCharListNum = 2;
    UserData::set_TabCharList(decks);
    // Finishes saves left over from the preparation, so that the count further down covers only
    // what opening the scene causes.
    ASSERT_TRUE(fetest::Settle(c.h));
    c.h.ClearLog();
    c.Open();
    // Deck numbers count from 1 and the toggles from 0, so the stored deck 2 is tabToggle[1].
    EXPECT_TRUE(c.tab()->tabToggle[1]->value());
    eng::Transform* view = c.h.Find("UI Root/Decks")->transform();
    EXPECT_TRUE(view->Find("Deck2")->gameObject()->activeSelf());
    EXPECT_FALSE(view->Find("Deck1")->gameObject()->activeSelf());
    ASSERT_TRUE(fetest::Settle(c.h));
    EXPECT_EQ(c.h.CountLog("OnSavedGame Save success"), 1);  // the tab handler's
    c.h.ClearLog();
    c.tab()->tabToggle[2]->Set(true, true);
    // The tab change has reached the working data only. The stored number stays 2 until
    // CloseButton writes 3.
    EXPECT_EQ(UserData::TabCharList().UserStartCharListNum, 2);  // stored only at the close
    ASSERT_TRUE(fetest::Settle(c.h));
    c.h.ClearLog();
    c.mgr()->CloseButton();
    EXPECT_EQ(UserData::TabCharList().UserStartCharListNum, 3);
    // A few frames pass before the count, so that a save started by the close would have time to
    // appear in the log.
    c.h.Step(3);
    EXPECT_EQ(c.h.CountLog("OnSavedGame Save success"), 0);
    EXPECT_EQ(c.h.sceneLoads().back(), "Main");
}

TEST(CollectionScene, LockedSlotsShowTheirLevelAndAreNeverTargets) {
    Collection c;
    // The rows have to be in place before Open. At level 5, the slot with index 1 is open from
    // level 3, while index 2 waits for level 8 and shows that number on its cover.
    DataMgr::Instance()->DataDeckOpen->rootData.DeckOpenClass.ListDeckOpenData = {{3, 2}, {8, 3}, {10, 4}};
    UserData::set_UserLevel(5);
    c.Open();
    // The rows name slots and not decks, so each of the three decks must lock the same slot.
    for (int d = 1; d <= 3; ++d) {
        eng::Transform* deck = c.h.Find("UI Root/Decks")->transform()->Find("Deck" + std::to_string(d));
        eng::GameObject* cover = deck->Find("Lock2")->gameObject();
        EXPECT_TRUE(cover->activeSelf()) << d;
        EXPECT_EQ(cover->transform()->Find("Level")->gameObject()->GetComponent<eng::UILabel>()->text(), "8");
        // With its empty touch area off, a locked slot cannot be chosen as the place for a
        // character.
        EXPECT_FALSE(deck->Find("Slot2/EmptyTouchBG")->gameObject()->activeSelf());
        EXPECT_TRUE(deck->Find("Slot1/EmptyTouchBG")->gameObject()->activeSelf());
    }
}

TEST(CollectionScene, AnEditThenTheStoreButtonKeepsTheEdit) {
    Collection c;
    c.Open();
    CollectionCharItem* item = c.ownedListItem();
    ASSERT_TRUE(item);
    const int32_t id = item->userChar()->char_id();
    Collection::Tap(item->objScrollTouchInfo.get());
    Collection::Tap(c.emptyItem(0)->gameObject());
    c.h.RunFor(0.6f);
    // Waits for the save of the edit itself, so that the single save counted at the end belongs to
    // the store button.
    ASSERT_TRUE(fetest::Settle(c.h));
    // The information pop-up of the character in slot 0, and its store button.
    c.deckItem(0)->ShowInfoPopUp();
    InfoPopUpBase* pop = eng::FindObjectOfType<InfoPopUpBase>();
    ASSERT_TRUE(pop);
    c.h.ClearLog();
    pop->GoBakery();
    // Checked before the next step, so the edit is known to be stored before the scene changes.
    ASSERT_TRUE(UserData::TabCharList().TabUserChar1[0].cUserChar.has_value());
    EXPECT_EQ(UserData::TabCharList().TabUserChar1[0].cUserChar->char_id(), id);
    c.h.Step();
    EXPECT_EQ(c.h.sceneLoads().back(), "Store");
    ASSERT_TRUE(fetest::Settle(c.h));
    EXPECT_EQ(c.h.CountLog("OnSavedGame Save success"), 1);
}

TEST(CollectionScene, ATabSwitchDropsTheSelectionAndListsTheOtherDecksCharacters) {
    Collection c;
    TwoInDeck(c);
    c.Open();
    const int32_t inDeck = c.deckItem(0)->userChar()->char_id();
    // Reads the list afresh on each call, because a tab switch changes which items it holds.
    auto listed = [&c](int32_t id) {
        for (CollectionCharItem* item : c.list()->Items())
            if (item->userChar()->char_id() == id) return true;
        return false;
    };
    // A character in the active deck is left out of the list. Deck 2 does not hold it, so the same
    // id has to appear after the switch.
    EXPECT_FALSE(listed(inDeck));
    CollectionCharItem* selected = c.deckItem(0);
    Collection::Tap(selected->objTabTouchInfo.get());
    ASSERT_TRUE(c.mgr()->isSelectCharacter());
    Collection::Tap(c.tab()->tabToggle[1]->gameObject());
    EXPECT_FALSE(c.mgr()->isSelectCharacter());
    EXPECT_EQ(UserData::Instance()->data().UserStartCharListNum, 2);
    EXPECT_TRUE(listed(inDeck));
    EXPECT_FALSE(selected->uitoggle->value());
    EXPECT_FALSE(selected->objLeaveButton->activeSelf());
    // No item in the list may be left selected either; items without a toggle are passed over.
    for (CollectionCharItem* item : c.list()->Items())
        EXPECT_FALSE(item->uitoggle && item->uitoggle->value());
}

TEST(CollectionScene, NotOwnedCharactersAreDarkAndLockedOnesShowHowToGetThem) {
    Collection c;
    for (const char* key : {"CharName_milk tea", "CharName_Eggtarte", "CharName_Roll cake"}) {
        // The list is read, changed and stored whole for each key, so the changes of earlier
        // rounds are kept.
        cCharList list = UserData::CharList();
        for (auto& ch : list.ListChar)
            if (ch.CharData && ch.CharData->CharName_Reference == key)
                ch.strCharType =
                    std::string(key) == "CharName_milk tea" ? UserChar::stUnLock : UserChar::stLock;
        UserData::set_CharList(list);
    }
    c.Open();
    // The return type is written out because the two returns, a pointer and nullptr, would
    // otherwise give the lambda two different types.
    auto item = [&c](const char* key) -> CollectionCharItem* {
        for (CollectionCharItem* i : c.list()->Items())
            if (i->userChar()->CharData->CharName_Reference == key) return i;
        return nullptr;
    };
    CollectionCharItem* unlock = item("CharName_milk tea");
    ASSERT_TRUE(unlock);
    // An "UnLock" character is drawn from the dark atlas but has neither a lock nor a level
    // condition; those belong to the two "Lock" characters below, one with a price and one with a
    // level.
    EXPECT_EQ(unlock->CharSpr->atlas(), "Black");
    EXPECT_FALSE(unlock->objLock->activeSelf());
    EXPECT_FALSE(unlock->objAchieve->activeSelf());
    CollectionCharItem* cash = item("CharName_Eggtarte");
    ASSERT_TRUE(cash);
    EXPECT_TRUE(cash->objLock->activeSelf());
    ASSERT_TRUE(cash->objCashLabel->activeSelf());
    EXPECT_EQ(cash->objCashLabel->transform()
                  ->Find("CashPriceLabel")
                  ->gameObject()
                  ->GetComponent<eng::UILabel>()
                  ->text(),
              "300");
    CollectionCharItem* level = item("CharName_Roll cake");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->objAchieve->transform()
                  ->Find("LevelLabel")
                  ->gameObject()
                  ->GetComponent<eng::UILabel>()
                  ->text(),
              "3");
    // The expected number is counted from the stored characters rather than fixed, so it holds
    // whatever a new player starts with.
    EXPECT_EQ(c.tab()->CurrentFoundCharLabel->text(), std::to_string([] {
                  int n = 0;
                  for (const UserChar& ch : UserData::CharList().ListChar)
                      n += ch.strCharType == UserChar::stGet;
                  return n;
              }()));
}

}  // namespace
