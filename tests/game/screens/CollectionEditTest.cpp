/*
 * Tests deck edits as plain functions on a vector of slots, without a scene or a save. ChooseEdit
 * turns the kinds of the two tapped items into an edit and a swapped flag; Apply uses the flag to
 * order the items and calls the matching ChangeDeck. Decks are written and compared as lists of
 * ids, so an expected result can be read straight from the table.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "screens/CollectionMgr.h"
#include "screens/CollectionSwapDeckDeck.h"
#include "screens/CollectionSwapDeckScroll.h"
#include "screens/CollectionSwapEmptyDeck.h"
#include "screens/CollectionSwapEmptyScroll.h"
#include "screens/CollectionSwapLeave.h"

namespace {

using Edit = CollectionMgr::Edit;

// Only the id and the owned state are filled in, so the edits have to tell characters apart by id.
UserChar Char(int32_t id) {
    UserChar c;
    c.CharData = CharInfoDataClass{};
    c.CharData->char_id = id;
    c.strCharType = UserChar::stGet;
    return c;
}

// Slot contents by character id, 0 for an empty slot.
std::vector<TabUser> Deck(std::vector<int32_t> ids) {
    std::vector<TabUser> deck(ids.size());
    for (size_t i = 0; i < ids.size(); ++i) {
        deck[i].nTabPos = static_cast<int32_t>(i);
        if (ids[i]) deck[i].cUserChar = Char(ids[i]);
    }
    return deck;
}

// The reverse of Deck: Ids(Deck({1, 0})) gives {1, 0} again.
std::vector<int32_t> Ids(const std::vector<TabUser>& deck) {
    std::vector<int32_t> ids;
    for (const TabUser& slot : deck)
        ids.push_back(slot.cUserChar ? slot.cUserChar->char_id() : 0);
    return ids;
}

// A tapped item: its kind, its character (none for an empty slot) and its slot position.
struct Item {
    std::string kind;
    int32_t id = 0;
    int32_t pos = 0;
};

// What the second tap does to the working deck.
void Apply(CollectionMgr::EditChoice choice, const Item& first, const Item& second,
           std::vector<TabUser>& deck) {
    // Puts the items in the order the edit's name gives. Tapping a character and then an empty
    // slot yields EmptyDeck with swapped set, so a becomes the empty slot, known by its position,
    // and b the character, known by its id.
    const Item& a = choice.swapped ? second : first;
    const Item& b = choice.swapped ? first : second;
    switch (choice.edit) {
        case Edit::DeckDeck:
            CollectionSwapDeckDeck::ChangeDeck(deck, Char(a.id), Char(b.id));
            break;
        case Edit::DeckScroll:
            CollectionSwapDeckScroll::ChangeDeck(deck, Char(a.id), Char(b.id));
            break;
        case Edit::EmptyDeck:
            CollectionSwapEmptyDeck::ChangeDeck(deck, a.pos, Char(b.id));
            break;
        case Edit::EmptyScroll:
            CollectionSwapEmptyScroll::ChangeDeck(deck, a.pos, Char(b.id));
            break;
        case Edit::Reselect:
            break;
    }
}

TEST(CollectionEdit, TheKindsOfBothTapsChooseTheEditAndItsChangeOfTheWorkingDeck) {
    // Deck: 1 in slot 0, 2 in slot 1, slots 2 and 3 empty; 3 and 4 are in the list.
    const Item deck1{"Deck", 1, 0}, deck2{"Deck", 2, 1}, empty2{"DeckEmpty", 0, 2}, empty3{"DeckEmpty", 0, 3};
    // The position of a list item is never used; Apply reads pos only from the empty slot.
    const Item list3{"Scroll", 3, 0}, list4{"Scroll", 4, 0};
    struct Case {
        Item first, second;
        CollectionMgr::EditChoice choice;
        std::vector<int32_t> after;
    };
    // The nine rows are all ordered pairs of the three kinds. In the second, character 1 moves
    // from slot 0 to slot 2, which leaves {0, 2, 1, 0}.
    const std::vector<Case> cases = {
        {deck1, deck2, {Edit::DeckDeck, false}, {2, 1, 0, 0}},
        {deck1, empty2, {Edit::EmptyDeck, true}, {0, 2, 1, 0}},
        {deck1, list3, {Edit::DeckScroll, false}, {3, 2, 0, 0}},
        {empty2, deck2, {Edit::EmptyDeck, false}, {1, 0, 2, 0}},
        {empty2, empty3, {Edit::Reselect, false}, {1, 2, 0, 0}},
        {empty3, list3, {Edit::EmptyScroll, false}, {1, 2, 0, 3}},
        {list3, deck2, {Edit::DeckScroll, true}, {1, 3, 0, 0}},
        {list3, empty2, {Edit::EmptyScroll, true}, {1, 2, 3, 0}},
        {list3, list4, {Edit::Reselect, false}, {1, 2, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first.kind + " then " + c.second.kind);
        const auto choice = CollectionMgr::ChooseEdit(c.first.kind, c.second.kind);
        EXPECT_EQ(choice, c.choice);
        // A new deck for each case keeps one edit from affecting the next.
        std::vector<TabUser> deck = Deck({1, 2, 0, 0});
        Apply(choice, c.first, c.second, deck);
        EXPECT_EQ(Ids(deck), c.after);
    }
}

TEST(CollectionEdit, AMoveToAnEarlierEmptySlotEmptiesTheOldOneAndLeaveEmptiesItsSlot) {
    std::vector<TabUser> deck = Deck({0, 1, 2, 0});
    // The target lies before the source, so once 2 is written to slot 0, a search for id 2 from
    // the front would meet the new entry before the old one in slot 2.
    CollectionSwapEmptyDeck::ChangeDeck(deck, 0, Char(2));
    EXPECT_EQ(Ids(deck), (std::vector<int32_t>{2, 1, 0, 0}));
    CollectionSwapLeave::ChangeDeck(deck, 1);
    EXPECT_EQ(Ids(deck), (std::vector<int32_t>{2, 0, 0, 0}));
    CollectionSwapLeave::ChangeDeck(deck, 7);  // no such slot: nothing changes
    EXPECT_EQ(Ids(deck), (std::vector<int32_t>{2, 0, 0, 0}));
}

}  // namespace
