/*
 * Checks how the collection list sorts characters into ten display groups. SetUp turns kRows into
 * the full table and the working list of characters; a test passes both to initGroups together
 * with a deck, then compares the ids from Shown. Characters in the deck and rows absent from the
 * working list appear in no group.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/test/Harness.h"
#include "screens/CollectionScrollMgr.h"

namespace {

// One row feeds both lists: grade, condition and rewards go to the table, and state goes to the
// working character.
struct Row {
    int32_t id;
    const char* grade;
    const char* state;  // in the working list; nullptr: not in it
    const char* condition;
    int32_t rewards;
};

// One fixture collection touching every group, in table order.
const std::vector<Row> kRows = {
    {1, "Tasty", "Get", "Lock", 0},      {2, "Gorgeous", "Get", "Lock", 0},
    {3, "Savory", "Get", "Lock", 0},     {4, "Gorgeous", "UnLock", "Lock", 0},
    {5, "Tasty", "UnLock", "Lock", 0},   {6, "Savory", "UnLock", "Lock", 0},
    {7, "Tasty", "Lock", "Lock", 30},    {8, "Tasty", "Lock", "Lock", 10},
    {9, "Savory", "Lock", "Package", 0}, {10, "Tasty", "Lock", "Cash", 0},
    {11, "Tasty", "Lock", "Friends", 0}, {12, "Tasty", "Lock", "Unlock_Cash", 20},
    {13, "Tasty", "Lock", "Lock", 10},   {14, "Tasty", "Get", "Lock", 0},
    {15, "Tasty", nullptr, "Lock", 0},   {16, "Gorgeous", "Lock", "Facebook", 0},
    {17, "Legend", "Get", "Lock", 0},
};

class CollectionListTest : public testing::Test {
  protected:
    void SetUp() override {
        for (const Row& r : kRows) {
            CharInfoDataClass row;
            row.char_id = r.id;
            row.grade = r.grade;
            row.Unlock_condition = r.condition;
            row.UserRewards = r.rewards;
            table.push_back(row);
            // The row is in the table by now, so row 15 stays there without a working character.
            // Leaving here also keeps its null state from being assigned below.
            if (!r.state) continue;
            UserChar c;
            c.CharData = row;
            c.strCharType = r.state;
            chars.push_back(c);
        }
        list = eng::GameObject::Create("CollectionScrollMgr")->AddComponent<CollectionScrollMgr>();
    }
    // A deck of four slots holding these characters from slot 0.
    std::vector<TabUser> Deck(std::vector<int32_t> ids) const {
        // There are four slots whatever the number of ids. An id that is not in the working list
        // leaves its slot empty, and ids past the fourth are ignored.
        std::vector<TabUser> deck(4);
        for (int i = 0; i < 4; ++i) {
            deck[i].nTabPos = i;
            if (i < static_cast<int>(ids.size()))
                for (const UserChar& c : chars)
                    if (c.char_id() == ids[i]) deck[i].cUserChar = c;
        }
        return deck;
    }
    // An empty group still gives an empty list, so an index into the result is always the group's
    // place in the display order.
    std::vector<std::vector<int32_t>> Shown() const {
        std::vector<std::vector<int32_t>> out;
        for (const auto* group : list->Groups()) {
            out.emplace_back();
            for (const auto& row : *group)
                out.back().push_back(row.char_id);
        }
        return out;
    }
    eng::test::Harness h;
    std::vector<CharInfoDataClass> table;
    std::vector<UserChar> chars;
    CollectionScrollMgr* list = nullptr;
};

TEST_F(CollectionListTest, TenGroupsInDisplayOrderEachInTableOrderAndEveryRowOnce) {
    // Rows 7, 8, 12 and 13 have rewards of 30, 10, 20 and 10, which sorts to 8, 13, 12, 7. Keeping
    // 8 ahead of 13 needs an order that is stable for equal values.
    list->initGroups(table, chars, Deck({14}));
    const std::vector<std::vector<int32_t>> expected = {
        {2},
        {3},
        {1},  // owned by grade; 14 is in the deck, 17 has no known grade
        {4},
        {6},
        {5},             // "UnLock" by grade
        {8, 13, 12, 7},  // other "Lock" by rising UserRewards, ties in table order; "Unlock_Cash" once
        {9},
        {10},
        {11, 16}  // package, jellybean, event; 15 is not in the working list
    };
    EXPECT_EQ(Shown(), expected);
}

TEST_F(CollectionListTest, ADeckCharacterComesBackForAnotherDeckAndEveryBuildStartsEmpty) {
    // Character 2 is the only owned Gorgeous one, so placing it in the deck empties that group.
    list->initGroups(table, chars, Deck({14, 2}));
    EXPECT_TRUE(list->listGorgeous.empty());
    list->initGroups(table, chars, Deck({1}));
    EXPECT_EQ(Shown()[0], std::vector<int32_t>{2});
    // The first build put 1 in this group. Without clearing, the second would show 1 and 14
    // together.
    EXPECT_EQ(Shown()[2], std::vector<int32_t>{14});
}

}  // namespace
