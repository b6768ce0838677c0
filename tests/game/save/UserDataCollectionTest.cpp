/*
 * Checks how UserData keeps characters, event codes and friend codes, with preferences in memory
 * and the harness offline. Each test starts from a newly created player, and the expected numbers
 * and names come from the test tables, so editing those tables changes what must be expected here.
 * Records are changed by taking a copy, editing it and writing the whole copy back. The stored
 * character list and the working list in `ud->data()` are separate, and a change to the first does
 * not show in the second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SaveTestTables.h"
#include "data/EventData.h"
#include "engine/prefs/EncryptedPrefs.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/test/Harness.h"
#include "save/UserData.h"

namespace {

class UserDataCollectionTest : public testing::Test {
  protected:
    void SetUp() override {
        // The order counts: preferences switch to memory before anything is read or written, and
        // the tables are loaded before the player is created.
        eng::PlayerPrefs::UseMemory();
        tables = savetest::LoadTables();
        ud = UserData::Instance();
        ud->LoadData();
        UserData::CreateUserData();
    }
    UserChar Stored(int id) {
        for (const auto& c : UserData::CharList().ListChar)
            if (c.char_id() == id) return c;
        // An unknown id marks the test as failed but still returns an empty character, so the
        // remaining checks run and report too.
        ADD_FAILURE() << "no character " << id;
        return {};
    }
    // Writes state, level and experience directly, past the rules of the game, which is how a case
    // can start at level 9 with a MaxLV of 5. An id that is not in the list changes nothing.
    void Place(int id, const char* state, int level, int exp) {
        cCharList list = UserData::CharList();
        for (auto& c : list.ListChar) {
            if (c.char_id() != id) continue;
            c.strCharType = state;
            c.CharLevel = level;
            c.CharCurrentExp = exp;
        }
        UserData::set_CharList(list);
    }
    // The lambda runs on the spot, so the options are complete before the harness is constructed.
    eng::test::Harness harness{[] {
        eng::test::Harness::Options o;
        o.offline = true;
        return o;
    }()};
    DataMgr* tables = nullptr;
    UserData* ud = nullptr;
};

TEST_F(UserDataCollectionTest, LevelUpsClimbAndStopAtMaxLevel) {
    // Needs: 100, 150, 200, 250 at levels 1 to 4; MaxLV 5 (id 2), 1 (id 3), 4 (id 6, no level column).
    struct Case {
        int id, level, exp, gift, wantLevel, wantExp;
    };
    // At level 4 a gift of 550 spends 250 to reach level 5, and the other 300 are lost because a
    // character at its top level keeps no experience. Place resets the character first, so the
    // cases do not depend on each other.
    for (const Case& c : std::vector<Case>{
             {2, 1, 0, 260, 3, 10},    // two levels, the excess carries over
             {2, 1, 0, 99, 1, 99},     // not enough
             {2, 4, 0, 550, 5, 0},     // reaches MaxLV: experience 0
             {2, 4, 10, 240, 5, 0},    // exactly the need, with what it had
             {2, 5, 0, 100000, 5, 0},  // a gift at MaxLV gains nothing
             {2, 9, 7, 10, 9, 0},      // past MaxLV (an old save): no loop, experience 0
             {3, 1, 0, 5, 1, 0},       // MaxLV 1
             {6, 1, 0, 50, 1, 50},     // a need of 0 is never climbed
         }) {
        Place(c.id, "Get", c.level, c.exp);
        ud->LevelUpGetChar(c.id, c.gift);
        const UserChar got = Stored(c.id);
        EXPECT_EQ(got.CharLevel, c.wantLevel) << c.id << " from " << c.level << " +" << c.gift;
        EXPECT_EQ(got.CharCurrentExp, c.wantExp) << c.id << " from " << c.level << " +" << c.gift;
        EXPECT_EQ(got.CharCurrentNeedExp, 0);
    }
    // A character that is unlocked but not yet owned takes no experience, however large the gift.
    Place(2, "UnLock", 1, 0);
    ud->LevelUpGetChar(2, 500);
    EXPECT_EQ(Stored(2).CharLevel, 1);
    Place(2, "Get", 5, 0);
    EXPECT_TRUE(Stored(2).isMaxLevel());
}

TEST_F(UserDataCollectionTest, StateChangesMoveForwardOnly) {
    // Start: 1 Get, 2 UnLock, 3 UnLock, 4 Lock, 5 Lock, 6 Lock.
    ud->Change_Lock_To_Get(2);
    // Character 2 starts as UnLock, so a change that expects Lock leaves it alone.
    EXPECT_EQ(Stored(2).strCharType, "UnLock");
    EXPECT_TRUE(ud->Change_UnLock_To_Get(2));
    EXPECT_EQ(Stored(2).strCharType, "Get");

    // The raw stored text is compared, so a refused change, whether the character is already owned
    // or the id is unknown, must leave the record exactly as it was.
    const std::string before = eng::EncryptedPrefs::GetRawValue("CharList");
    EXPECT_FALSE(ud->Change_UnLock_To_Get(2));
    EXPECT_FALSE(ud->Change_UnLock_To_Get(42));
    EXPECT_EQ(eng::EncryptedPrefs::GetRawValue("CharList"), before);

    ud->Change_Lock_To_Unlock(4);
    ud->Change_Lock_To_Get(5);
    EXPECT_EQ(Stored(4).strCharType, "UnLock");
    EXPECT_EQ(Stored(5).strCharType, "Get");

    EXPECT_TRUE(ud->isGetCharacters(5));
    EXPECT_TRUE(ud->isGetCharacters(std::string("CharName_Eclair")));
    EXPECT_TRUE(ud->isUnLockCharacters(std::string("CharName_CottonCandy")));
    EXPECT_TRUE(ud->isLockCharacters(6));
    EXPECT_FALSE(ud->isLockCharacters(5));
    EXPECT_EQ(ud->Get_GetCharacters(5)->char_id(), 5);
    EXPECT_FALSE(ud->Get_LockCharacters(5));
    EXPECT_EQ(ud->FindCharID("CharName_Cookie"), 2);
    // 0 is the answer for an unknown name, so no character may use it as its id.
    EXPECT_EQ(ud->FindCharID("CharName_Nobody"), 0);

    // The working list is the copy made at first run until a screen copies it again.
    EXPECT_TRUE(ud->isUserData_LockCharacters(5));
    // The store already has character 5 as Get, but the working list still shows it as Lock, just
    // as character 4 is still Lock there after being unlocked.
    EXPECT_FALSE(ud->isUserData_GetCharacters(5));
    ASSERT_NE(ud->Get_UI_UnlockCharacters(2), nullptr);
    EXPECT_TRUE(ud->isUnLockCharacters(2, ud->data().Charlist));
    EXPECT_TRUE(ud->isLockCharacters(4, ud->data().Charlist));
}

TEST_F(UserDataCollectionTest, RecordQueries) {
    // Id 3 is both a package and an event character while id 5 is only an event one, so neither
    // answer can be derived from the other.
    for (auto [id, package, event] : std::vector<std::tuple<int, bool, bool>>{
             {1, false, false}, {2, false, false}, {3, true, true}, {5, false, true}, {6, false, false}}) {
        EXPECT_EQ(Stored(id).isPackage(), package) << id;
        EXPECT_EQ(Stored(id).isEvent(), event) << id;
    }
}

TEST_F(UserDataCollectionTest, EventCodesMatchWholeCaseForms) {
    // A code is accepted in all capitals or all small letters but not mixed, so "Sweet1" fails.
    // Digits have no case, so "777" has a single form.
    for (auto [code, found] : std::vector<std::pair<std::string, bool>>{{"SWEET1", true},
                                                                        {"sweet1", true},
                                                                        {"Sweet1", false},
                                                                        {"ABC9", true},
                                                                        {"abc9", true},
                                                                        {"777", true},
                                                                        {"nope", false}}) {
        EXPECT_EQ(ud->GetUserMyEvent(code).has_value(), found) << code;
    }
    // A used code stays used, and a newer table adds only its new code.
    cEvent record = UserData::Event();
    record.UserEventCode[0].bFinish = true;
    UserData::set_Event(record);
    ASSERT_TRUE(tables->DataEvent->ReadJson(savetest::EventTable(true)));
    // Called twice on purpose: the first call adds the one new code, making 3 + 1 = 4, and the
    // second must find nothing to add.
    ud->AddEventList();
    ud->AddEventList();
    const auto after = UserData::Event().UserEventCode;
    ASSERT_EQ(after.size(), 4u);
    EXPECT_TRUE(after[0].bFinish);
    EXPECT_EQ(after[3].eventcode.code, "NEWCODE");
    EXPECT_FALSE(after[3].bFinish);
}

TEST_F(UserDataCollectionTest, FriendCodes) {
    // The player's own code is in the table too, so refusing it in both forms shows that it is
    // excluded for being the player's own.
    UserData::set_MyID("BBB222");
    for (auto [code, ok] : std::vector<std::pair<std::string, bool>>{{"AAA111", true},
                                                                     {"aaa111", true},
                                                                     {"Aaa111", false},
                                                                     {"BBB222", false},
                                                                     {"bbb222", false},
                                                                     {"ZZZ999", false}}) {
        EXPECT_EQ(ud->isFriendCode(code), ok) << code;
    }
    EXPECT_EQ(ud->GetThreeFriend(), 0);
    ud->SetThreeFriend("aaa111");
    // Entered in small letters but stored in the table's form, which is why both spellings are
    // recognised below.
    EXPECT_EQ(UserData::Event().strThreeFriend[0], "AAA111");
    EXPECT_TRUE(ud->isThreeFriend("aaa111"));
    EXPECT_TRUE(ud->isThreeFriend("AAA111"));
    EXPECT_FALSE(ud->isThreeFriend("ccc333"));
    ud->SetThreeFriend("ccc333");
    ud->SetThreeFriend("x1");
    ud->SetThreeFriend("x2");
    // There is room for three: AAA111, ccc333 and x1 fill it, and x2 is dropped without replacing
    // an earlier entry.
    EXPECT_EQ(ud->GetThreeFriend(), 3);
    EXPECT_FALSE(ud->isThreeFriend("X2"));

    // The code is picked from the table and the pick is not fixed, so any of the three passes.
    // Twenty rounds give a value from outside the table more chances to show up.
    for (int run = 0; run < 20; ++run) {
        UserData::SetMyID();
        const std::string id = UserData::MyID();
        EXPECT_TRUE(id == "AAA111" || id == "BBB222" || id == "CCC333") << id;
    }
}

}  // namespace
