/*
 * Exercises cloud saving and restoring end to end against a local saved-game slot. A typical test
 * changes stored values through the UserData statics, asks for an upload or a read, lets Settle
 * run the pending work, then compares the slot, the local store and the log. WriteSlot puts a body
 * straight into the slot, so restores can be fed bodies that no save produced. Much of the outcome
 * is checked through exact log texts, so rewording a message in the save code breaks tests here.
 * The pointers `ud` and `cloud` refer to live instances and must be fetched again after one is
 * destroyed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "CloudFixture.h"
#include "engine/prefs/EncryptedPrefs.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/GamesService.h"
#include "engine/services/LocalGamesService.h"
#include "engine/services/ServicesModule.h"
#include "engine/test/Harness.h"
#include "save/UserData.h"
#include "save/UserDataCloud.h"

namespace {

using Json = SaveJson::Json;
using savetest::Slot;

class UserDataCloudTest : public savetest::CloudFixture {};

TEST_F(UserDataCloudTest, TheBodyIsTakenWhenTheSlotOpens) {
    UserData::set_Coin(100);
    // This only asks for an upload. The body is built later, when the slot opens, so the slot ends
    // up with 100 - 30 = 70 coins; a body built at this call would hold 100 and lose the payment.
    ud->SaveData();
    // What callers do right after asking: the gold store pays, the tutorial grants its jelly beans.
    ud->SetCoin(-30);
    ud->SetJellyBean(200);
    // Checked before Settle, because the upload must count as running from the moment it is asked
    // for and not from the first step that works on it.
    EXPECT_TRUE(cloud->uploading());
    Settle();
    const Slot slot = ReadSlot();
    EXPECT_EQ(Plain(slot, "strUserCoin"), "70");
    EXPECT_EQ(Plain(slot, "strUserJellyBean"), "200");
    EXPECT_EQ(harness.CountLog("OnSavedGame Save success  "), 1);
    EXPECT_TRUE(harness.HasLog("UserData.Instance.data jellybean = 200"));
}

TEST_F(UserDataCloudTest, SavesWhileOneRunsFoldIntoOneMoreUploadOfTheNewestState) {
    UserData::set_Coin(1);
    ud->SaveData();
    // Waits until the slot is open, which means the first body, with 1 coin, is already taken.
    // Without this wait the saves below would join that first body and the count would be 1
    // instead of 2.
    ASSERT_TRUE(harness.RunUntil([&] { return harness.HasLog("OnSavedGame success "); }, 50));
    // Three more requests arrive while the first upload is busy. They share one follow-up upload
    // that reads the store when its turn comes, so 2 and 3 coins do not get an upload of their own
    // and 4 is what stays in the slot.
    for (int coin : {2, 3, 4}) {
        UserData::set_Coin(coin);
        ud->SaveData();
    }
    Settle();
    EXPECT_EQ(harness.CountLog("OnSavedGame Save success  "), 2);
    EXPECT_EQ(Plain(ReadSlot(), "strUserCoin"), "4");

    // Several saves in one step before the slot opens make one upload.
    harness.ClearLog();
    // Nothing is running now, so both requests come before the slot opens and share one body. That
    // body is read late and therefore holds 6, the second value.
    for (int coin : {5, 6}) {
        UserData::set_Coin(coin);
        ud->SaveData();
    }
    Settle();
    EXPECT_EQ(harness.CountLog("OnSavedGame Save success  "), 1);
    EXPECT_EQ(Plain(ReadSlot(), "strUserCoin"), "6");
}

TEST_F(UserDataCloudTest, PlayedTimeGrowsFromSaveToSaveAndAcrossRuns) {
    ud->SaveData();
    Settle();
    const double first = ReadSlot().meta.totalTimePlayed;
    // The bound below is 1.5 for a run of 2, which leaves some slack for the step at which each
    // save reads the clock.
    harness.RunFor(2);
    ud->SaveData();
    Settle();
    const double second = ReadSlot().meta.totalTimePlayed;
    EXPECT_GT(second, first + 1.5);

    // A new run starts its clock again but carries the total it stored.
    eng::DestroyImmediate(cloud->gameObject());
    // The old cloud pointer is dead after the destroy, so the instances are fetched again.
    // LoadData runs before the cloud instance is asked for, the same order as in the other test
    // that starts a new run.
    ud = UserData::Instance();
    ud->LoadData();
    cloud = UserDataCloud::Instance();
    ud->SaveData();
    Settle();
    const double third = ReadSlot().meta.totalTimePlayed;
    EXPECT_GT(third, second);

    // A slot written with a longer played time elsewhere is still overtaken by the newest save.
    WriteSlot(MirrorBody(), 5000);
    // This run has only collected a few seconds itself. Passing 5000 is possible only if the save
    // builds on the total found in the slot and not just on its own.
    ud->SaveData();
    Settle();
    EXPECT_GT(ReadSlot().meta.totalTimePlayed, 5000);
}

// A hostile slot or store time must not break the conversion to milliseconds, at the read or the save.
TEST_F(UserDataCloudTest, APlayedTimePastItsBoundIsReadAsTheBound) {
    UserData::CreateUserData();
    Settle();
    // 1e308 is still a finite double, but times 1000 it passes the largest one, about 1.8e308, and
    // turns into infinity, which cannot be converted to an integer. The bound therefore has to be
    // applied before the multiplication.
    WriteSlot(StoreBody(), 1e308);
    UserDataCloud::LoadFromCloud();
    Settle();
    // The extra 60 leaves room for the time that goes on being counted after the value was brought
    // down to the bound.
    EXPECT_LT(cloud->PlayedTime(), UserDataCloud::kMaxPlayedTime + 60);
    ud->SaveData();
    Settle();
    EXPECT_TRUE(harness.HasLog("OnSavedGame Save success  "));
    EXPECT_LT(ReadSlot().meta.totalTimePlayed, UserDataCloud::kMaxPlayedTime + 60);

    // The same from the store, in a new run.
    eng::PlayerPrefs::SetString("PlayedTime", "9223372036854775807");
    // The store now holds the largest signed 64-bit number as text. It has to be there before the
    // new instance is made, since that is how a new run gets its earlier total.
    eng::DestroyImmediate(cloud->gameObject());
    ud = UserData::Instance();
    ud->LoadData();
    cloud = UserDataCloud::Instance();
    // No step runs between making the instance and this check, so no allowance for elapsed time is
    // needed.
    EXPECT_LE(cloud->PlayedTime(), UserDataCloud::kMaxPlayedTime);
}

TEST_F(UserDataCloudTest, AReadWaitsForTheUploadInFlight) {
    UserData::set_Coin(10);
    WriteSlot(MirrorBody());
    UserData::set_Coin(555);
    // Both requests are made without a step in between, so only their queueing decides the order.
    ud->SaveData();
    UserDataCloud::LoadFromCloud();
    Settle();
    // Store and slot are compared with each other, not with a fixed number. A read that overtook
    // the upload could restore the old body while the slot went on to receive the newer one, and
    // the two would then differ.
    EXPECT_EQ(std::to_string(UserData::Coin()), Plain(ReadSlot(), "strUserCoin"));
}

TEST_F(UserDataCloudTest, AnEmptySlotWithLocalProgressUploadsItInsteadOfWiping) {
    UserData::set_JellyBean(321);
    UserData::set_UserLevel(9);
    // Only two values are stored and no player was ever created. That must already count as
    // progress: taking this for a new phone would replace 321 and 9 with a new player's values.
    UserDataCloud::LoadFromCloud();
    Settle();
    EXPECT_EQ(UserData::JellyBean(), 321);
    EXPECT_EQ(UserData::UserLevel(), 9);
    // The values the profile lacked are given their defaults, and the whole store goes up.
    EXPECT_TRUE(harness.HasLog("UserData: the saved profile lacked Coin, MyID"));
    const Slot slot = ReadSlot();
    EXPECT_EQ(Plain(slot, "strUserJellyBean"), "321");
    EXPECT_EQ(Plain(slot, "strUserLevel"), "9");
    EXPECT_EQ(Plain(slot, "strUserCoin"), "0");
    EXPECT_EQ(harness.CountLog("OnSavedGame Save success  "), 1);
}

TEST_F(UserDataCloudTest, AnEmptySlotOnANewPhoneCreatesAPlayerAndUploadsItOnce) {
    UserDataCloud::LoadFromCloud();
    Settle();
    // Here the store is empty as well, so the read ends in a new player at level 1 with the six
    // characters of the test tables. Creating the player asks for an upload by itself, and the
    // count of one shows that the read does not add a second.
    EXPECT_TRUE(harness.HasLog("OnSavedGame Login success "));
    EXPECT_TRUE(UserData::isJellybean());
    EXPECT_EQ(UserData::CharList().ListChar.size(), 6u);
    EXPECT_EQ(harness.CountLog("OnSavedGame Save success  "), 1);
    EXPECT_EQ(Plain(ReadSlot(), "strUserLevel"), "1");
}

TEST_F(UserDataCloudTest, ABodyRestoresEveryStoredValueAndKeepsTheSoundSwitches) {
    UserData::CreateUserData();
    Settle();
    UserData::set_Coin(10);
    UserData::set_UserLevel(3);
    UserData::set_CurrentLevelExp(33);
    // Worked through: level 1 needs 100 and level 2 needs 150, so 260 lifts the first character to
    // level 3 with 10 left over. The check on ListChar[0] below expects that 3.
    ud->LevelUpGetChar(1, 260);
    cEvent fewer = UserData::Event();
    // Leaves two of the three event codes in the store, so the body made below lacks one that the
    // table still has. After the restore the count must be three again.
    fewer.UserEventCode.pop_back();
    UserData::set_Event(fewer);
    const std::string body = StoreBody(100);
    WriteSlot(body);

    // These changes come after the body was taken. Coins and experience must go back to the body's
    // 10 and 33, while the mute switch belongs to the device and must stay on.
    UserData::set_Coin(999);
    UserData::set_CurrentLevelExp(0);
    UserData::set_SfxMute(true);
    UserDataCloud::LoadFromCloud();
    Settle();

    EXPECT_EQ(UserData::Coin(), 10);
    EXPECT_EQ(UserData::UserLevel(), 3);
    EXPECT_EQ(UserData::CurrentLevelExp(), 33);
    EXPECT_EQ(UserData::CharList().ListChar[0].CharLevel, 3);
    EXPECT_TRUE(UserData::SfxMute());
    EXPECT_EQ(UserData::Event().UserEventCode.size(), 3u);  // the code the body lacked is added back
    EXPECT_TRUE(harness.HasLog("save end"));
    const UserDataClass& mirror = ud->data();
    // The raw enciphered texts are compared, not the plain values: after a restore the mirror must
    // hold the same text as the store.
    EXPECT_EQ(mirror.strUserCoin, eng::EncryptedPrefs::GetRawValue("Coin"));
    EXPECT_EQ(mirror.strCharList, eng::EncryptedPrefs::GetRawValue("CharList"));
    // A restore starts no upload of its own: the one upload is the new player's.
    EXPECT_EQ(harness.CountLog("OnSavedGame Save success  "), 1);
}

TEST_F(UserDataCloudTest, ARestoreKeepsTheStoredValuesTheBodyLacks) {
    UserData::CreateUserData();
    Settle();
    Json body = Json::parse(StoreBody(100));
    body["strUserCoin"] = eng::EncryptedPrefs::EncryptString("40");
    // A null member counts as one the body does not have, so it must leave the stored tutorial
    // alone and not erase it.
    body["strTutorial"] = nullptr;
    TutorialClass done = UserData::Tutorial();
    done.Skip();
    UserData::set_Tutorial(done);
    WriteSlot(SaveJson::Dump(body));
    UserDataCloud::LoadFromCloud();
    Settle();
    EXPECT_EQ(UserData::Coin(), 40);
    // The key itself is checked too, so a default handed out for a missing record could not pass
    // for the kept one.
    EXPECT_TRUE(eng::PlayerPrefs::HasKey(eng::EncryptedPrefs::HashKey("Tutorial")));
    EXPECT_EQ(SaveJson::ToText(UserData::Tutorial()), SaveJson::ToText(done));
}

TEST_F(UserDataCloudTest, ACorruptBodyIsRejectedAndTheLocalStateStays) {
    UserData::CreateUserData();
    Settle();
    UserData::set_Coin(555);
    // A good body is the base of the cases that follow, most of which spoil one thing in a copy of
    // it, so a refusal can be traced to that one change.
    const Json good = Json::parse(MirrorBody());
    // Enciphers the given text properly, so deciphering succeeds and the refusal has to come from
    // the check of the value itself.
    auto withText = [&](const char* member, const std::string& plain) {
        Json b = good;
        b[member] = eng::EncryptedPrefs::EncryptString(plain);
        return SaveJson::Dump(b);
    };
    // The body carries the character list twice: as plain JSON under Charlist and as an enciphered
    // text under strCharList. The flag picks which copy is spoiled, because a restore has to check
    // both.
    auto withChar = [&](std::function<void(UserChar&)> change, bool working) {
        cCharList list = UserData::CharList();
        change(list.ListChar[0]);
        Json b = good;
        if (working)
            b["Charlist"] = SaveJson::WriteList(list.ListChar);
        else
            b["strCharList"] = eng::EncryptedPrefs::EncryptString(SaveJson::ToText(list));
        return SaveJson::Dump(b);
    };
    // The deck slot holds its own copy of a character, so its level can be wrong while both
    // character lists are in order.
    auto deckWith = [&](int level) {
        cTabCharList decks = UserData::TabCharList();
        decks.TabUserChar2[1].cUserChar = UserData::CharList().ListChar[0];
        decks.TabUserChar2[1].cUserChar->CharLevel = level;
        Json b = good;
        b["strTabCharList"] = eng::EncryptedPrefs::EncryptString(SaveJson::ToText(decks));
        return SaveJson::Dump(b);
    };
    struct Case {
        const char* name;
        std::string body;
    };
    const std::vector<Case> cases = {
        {"not JSON", "{\"strUserCoin\": "},
        {"not an object", "[1,2,3]"},
        {"a text of the wrong type",
         [&] {
             Json b = good;
             b["strUserCoin"] = 12;
             return SaveJson::Dump(b);
         }()},
        {"a text that does not decipher",
         [&] {
             Json b = good;
             b["strUserCoin"] = "bm90IGEgY2lwaGVy";
             return SaveJson::Dump(b);
         }()},
        {"a number that is not one", withText("strUserCoin", "12abc")},
        {"a record that is not JSON", withText("strTutorial", "{")},
        {"an unknown character", withChar([](UserChar& c) { c.CharData->char_id = 99; }, false)},
        {"a renamed character",
         withChar([](UserChar& c) { c.CharData->CharName_Reference = "CharName_X"; }, false)},
        {"a level below 1 in the stored list", withChar([](UserChar& c) { c.CharLevel = -3; }, false)},
        {"a level 0 in the working list", withChar([](UserChar& c) { c.CharLevel = 0; }, true)},
        {"a character without its row", withChar([](UserChar& c) { c.CharData.reset(); }, true)},
        {"a deck slot at level 0", deckWith(0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteSlot(c.body);
        harness.ClearLog();
        // Taken again for each case, since the mirror, like the store, must come out of a refused
        // restore unchanged.
        const auto mirrorCoin = ud->data().strUserCoin;
        UserDataCloud::LoadFromCloud();
        Settle();
        EXPECT_TRUE(harness.HasLog("OnSavedGame body rejected: "));
        EXPECT_EQ(UserData::Coin(), 555);
        EXPECT_EQ(ud->data().strUserCoin, mirrorCoin);
        EXPECT_EQ(UserData::CharList().ListChar[0].CharLevel, 1);
        // Shows that the checks finish before the first value is written. Writing while checking
        // could leave a mix of old and new values when a later member turns out bad.
        EXPECT_FALSE(harness.HasLog("save start"));
    }
}

// A body may lack any of its texts but the eight a profile cannot do without.
TEST_F(UserDataCloudTest, ABodyMayLackAnyTextButTheProfilesOwn) {
    UserData::CreateUserData();
    Settle();
    const Json good = Json::parse(StoreBody(100000));
    const std::set<std::string> required = {"strUserMyID",      "strUserLevel",  "strUserCurrentLevelExp",
                                            "strUserJellyBean", "strUserCoin",   "strCStageMode",
                                            "strCharList",      "strTabCharList"};
    int texts = 0;
    for (const auto& [key, value] : good.items()) {
        // Searching from position 0 for "str" makes this a prefix test, so members such as
        // Revision are passed over.
        if (key.rfind("str", 0) != 0) continue;
        ++texts;
        SCOPED_TRACE(key);
        Json b = good;
        b[key] = nullptr;
        WriteSlot(SaveJson::Dump(b));
        harness.ClearLog();
        UserDataCloud::LoadFromCloud();
        Settle();
        // The semicolon is part of the searched text so that a member name cannot match a longer
        // one that starts the same way. The second check below also catches an optional text being
        // refused for some other reason.
        EXPECT_EQ(harness.HasLog("OnSavedGame body rejected: the body lacks " + key + ";"),
                  required.contains(key));
        EXPECT_EQ(harness.HasLog("OnSavedGame body rejected: "), required.contains(key));
    }
    // Guards the loop itself: 8 of the 22 texts are required and 14 may be missing. A text added
    // to the body fails here until someone decides which group it belongs to.
    EXPECT_EQ(texts, 22);
}

// Each body against a profile of 555 coins at level 2: a refused one leaves the profile as it was and
// uploads it whole; an accepted one is restored.
TEST_F(UserDataCloudTest, BodiesAreRestoredOnlyWhenWholeInRangeAndNotOlder) {
    UserData::CreateUserData();
    Settle();
    UserData::set_Coin(555);
    UserData::set_UserLevel(2);
    const Json good = Json::parse(StoreBody(100000));
    auto with = [&](const char* member, const std::string& plain) {
        Json b = good;
        b[member] = eng::EncryptedPrefs::EncryptString(plain);
        return SaveJson::Dump(b);
    };
    auto edit = [&](std::function<void(Json&)> change) {
        Json b = good;
        change(b);
        return SaveJson::Dump(b);
    };
    // The loop binds each value by reference, so the assignment changes the copy b. Members that
    // do not start with "str" keep their values, which makes this a body with a revision but no
    // profile.
    auto nulls = [&] {
        Json b = good;
        for (auto& [key, value] : b.items())
            if (key.rfind("str", 0) == 0) value = nullptr;
        return SaveJson::Dump(b);
    };
    struct Case {
        const char* name;
        std::string body;
        // Each outcome has its own log line: a rejection, a note that the local state is newer, or
        // the end of a restore. The loop expects exactly the one that belongs to the case.
        enum { Refused, Older, Restored } outcome;
        int64_t coinAfter = 555;
    };
    const std::vector<Case> cases = {
        {"empty object", "{}", Case::Refused},
        {"every text null", nulls(), Case::Refused},
        {"an array", "[{}]", Case::Refused},
        {"coin as a JSON number", edit([](Json& b) { b["strUserCoin"] = 300; }), Case::Refused},
        {"coin 1e20", with("strUserCoin", "1e20"), Case::Refused},
        {"coin -5000", with("strUserCoin", "-5000"), Case::Refused},
        {"coin INT64_MAX", with("strUserCoin", "9223372036854775807"), Case::Refused},
        {"jelly beans -1", with("strUserJellyBean", "-1"), Case::Refused},
        {"level 0", with("strUserLevel", "0"), Case::Refused},
        {"experience -100", with("strUserCurrentLevelExp", "-100"), Case::Refused},
        {"a flipped cipher", edit([](Json& b) {
             std::string t = b["strUserCoin"];
             // Swaps one character for a different one whatever it was: an A becomes B, anything
             // else becomes A. The text keeps its length, so only its content can give the change
             // away.
             t[5] = t[5] == 'A' ? 'B' : 'A';
             b["strUserCoin"] = t;
         }),
         Case::Refused},
        {"a locked start stage", with("strUserStartStage", "Sugar"), Case::Refused},
        {"a start stage off the tables", with("strUserStartStage", "../../etc"), Case::Refused},
        {"start turn 99999", with("strStartStageTurn", "99999"), Case::Refused},
        {"an unknown character", edit([](Json& b) {
             cCharList list = UserData::CharList();
             list.ListChar[0].CharData->char_id = 999;
             b["strCharList"] = eng::EncryptedPrefs::EncryptString(SaveJson::ToText(list));
         }),
         Case::Refused},
        {"a friend code over its limit", with("strUserMyID", std::string(100, 'x')), Case::Refused},
        {"a body over its size limit",
         edit([](Json& b) { b["strTutorial"] = std::string(UserDataCloud::kMaxBodyBytes, 'A'); }),
         Case::Refused},
        {"an older revision", edit([](Json& b) { b["Revision"] = 1; }), Case::Older},
        {"revision INT64_MAX", edit([](Json& b) { b["Revision"] = std::numeric_limits<int64_t>::max(); }),
         Case::Refused},
        {"unknown members are skipped",
         [&] {
             std::string t = with("strUserCoin", "700");
             std::string extra;
             // Each entry ends in a comma and goes in right after the opening brace, so the result
             // is still valid JSON. The 20000 entries add 397780 bytes, and the body must stay
             // under kMaxBodyBytes or it would be refused for its size.
             for (int i = 0; i < 20000; ++i)
                 extra += "\"unknown" + std::to_string(i) + "\":" + std::to_string(i) + ",";
             return t.insert(1, extra);
         }(),
         Case::Restored, 700},
        {"a whole body newer than the last restore", edit([&](Json& b) {
             // The case before this one restored a body with the base revision, so this one needs
             // a higher revision to count as newer. The order of the last two cases therefore
             // matters.
             b["Revision"] = b["Revision"].get<int64_t>() + 100000;
             b["strUserCoin"] = eng::EncryptedPrefs::EncryptString("800");
         }),
         Case::Restored, 800},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the starting values back, since an accepted case leaves its own coins behind, for
        // instance 700 before the last one.
        UserData::set_Coin(555);
        UserData::set_UserLevel(2);
        WriteSlot(c.body);
        harness.ClearLog();
        UserDataCloud::LoadFromCloud();
        Settle();
        EXPECT_EQ(harness.HasLog("OnSavedGame body rejected: "), c.outcome == Case::Refused);
        EXPECT_EQ(harness.HasLog("OnSavedGame local state is newer"), c.outcome == Case::Older);
        EXPECT_EQ(harness.HasLog("save end"), c.outcome == Case::Restored);
        EXPECT_EQ(UserData::Coin(), c.coinAfter);
        EXPECT_EQ(UserData::UserLevel(), 2);
        EXPECT_EQ(UserData::StartStage(), "Pipe");
        EXPECT_TRUE(UserData::RepairProfile().empty());
        if (c.outcome != Case::Restored) {
            // The slot now holds the whole local profile.
            const Slot slot = ReadSlot();
            EXPECT_EQ(Plain(slot, "strUserCoin"), "555");
            EXPECT_NE(Plain(slot, "strCharList"), "<none>");
            EXPECT_NE(Plain(slot, "strUserMyID"), "<none>");
        }
    }
}

// What a new phone finds in the slot after the tables lowered a top level: the profile comes back, at the
// top.
TEST_F(UserDataCloudTest, LevelsPastTodaysTablesAreBroughtDownInsteadOfRefusingTheBody) {
    UserData::CreateUserData();
    Settle();
    UserData::set_Coin(4639);
    cCharList list = UserData::CharList();
    list.ListChar[0].CharLevel = 11;  // MaxLV 5
    list.ListChar[0].CharCurrentExp = 70;
    UserData::set_CharList(list);
    // A character's level lives in three separate copies: the stored list, the working list and
    // the deck slot. All three are set to 11 so that the checks at the end can show each one being
    // lowered to 5.
    ud->data().Charlist = list.ListChar;
    cTabCharList decks = UserData::TabCharList();
    decks.TabUserChar2[1].cUserChar = list.ListChar[0];
    UserData::set_TabCharList(decks);
    struct Case {
        const char* name;
        const char* level;
        int32_t levelAfter;
    };
    // Has to be built before the loop, because DeleteAll wipes the store it is read from.
    const Json played = Json::parse(StoreBody(1000));
    for (const Case& c :
         {Case{"level 500", "500", 3}, Case{"level 2147483647", "2147483647", 3}, Case{"level 2", "2", 2}}) {
        SCOPED_TRACE(c.name);
        Json body = played;
        body["strUserLevel"] = eng::EncryptedPrefs::EncryptString(c.level);
        WriteSlot(SaveJson::Dump(body));
        eng::PlayerPrefs::DeleteAll();  // a new phone
        harness.ClearLog();
        UserDataCloud::LoadFromCloud();
        Settle();
        EXPECT_FALSE(harness.HasLog("body rejected"));
        EXPECT_TRUE(harness.HasLog("save end"));
        EXPECT_EQ(UserData::Coin(), 4639);
        EXPECT_EQ(UserData::UserLevel(), c.levelAfter);
        // A message is expected only when the level was lowered: 500 becomes 3 and is logged,
        // while 2 is within the tables and passes without a word.
        EXPECT_EQ(harness.HasLog("OnSavedGame body: user level " + std::string(c.level) +
                                 " is past the top level 3; set to it"),
                  c.levelAfter != 2);
        EXPECT_TRUE(
            harness.HasLog("OnSavedGame body: character CharName_Chocolate ball at level 11 is past its "
                           "MaxLV 5; set to it"));
        const UserChar stored = UserData::CharList().ListChar[0];
        EXPECT_EQ(stored.CharLevel, 5);
        // The 70 experience is dropped along with the extra levels, as a character at its top
        // level has nothing left to climb to.
        EXPECT_EQ(stored.CharCurrentExp, 0);
        EXPECT_EQ(UserData::TabCharList().TabUserChar2[1].cUserChar->CharLevel, 5);
        EXPECT_EQ(ud->data().Charlist[0].CharLevel, 5);
        EXPECT_EQ(UserData::CharList().ListChar.size(), 6u);
    }
}

// A refused body on a new phone: a new player is made and uploaded, but only once the body is kept beside the
// slot.
TEST_F(UserDataCloudTest, ARefusedBodyIsKeptBesideTheSlotBeforeAnythingGoesOverIt) {
    UserData::CreateUserData();
    Settle();
    UserData::set_Coin(4639);
    cCharList list = UserData::CharList();
    list.ListChar[0].CharData->char_id = 99;
    UserData::set_CharList(list);
    WriteSlot(StoreBody(1000));
    const auto slotFile = harness.dataDir() / "services" / "saves" / "mellowcrumb.json";
    // Opened in binary mode so that line endings are not translated and the two files can be
    // compared byte for byte.
    auto bytesOf = [](const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string refused = bytesOf(slotFile);
    // A file that cannot be opened reads as an empty string here, so without this check two
    // missing files would compare as equal.
    ASSERT_FALSE(refused.empty());

    eng::PlayerPrefs::DeleteAll();
    harness.ClearLog();
    UserDataCloud::LoadFromCloud();
    Settle();
    // Only the start of the copy's name is fixed. The loop below matches by this prefix and leaves
    // the ending open.
    const std::string kept = slotFile.string() + ".bad-";
    ASSERT_TRUE(harness.HasLog(
        "OnSavedGame body rejected: unknown character 99 CharName_Chocolate ball; kept as " + kept));
    int copies = 0;
    for (const auto& e : std::filesystem::directory_iterator(slotFile.parent_path()))
        if (e.path().string().rfind(kept, 0) == 0) {
            ++copies;
            EXPECT_EQ(bytesOf(e.path()), refused);
        }
    EXPECT_EQ(copies, 1);
    // The new player went up only after that.
    EXPECT_EQ(UserData::Coin(), 0);
    // The slot moved from 4639 coins to the new player's 0, so from here on the kept copy is the
    // only place that still has the old profile.
    EXPECT_EQ(Plain(ReadSlot(), "strUserCoin"), "0");
}

TEST_F(UserDataCloudTest, ServiceFailuresAreOnlyLogged) {
    auto& local = eng::ServicesModule::Get().localGames();
    UserData::set_Coin(8);
    // Save and read are both asked for while sign-in fails; neither may touch the stored coins.
    local.set_signInFails(true);
    ud->SaveData();
    UserDataCloud::LoadFromCloud();
    Settle();
    EXPECT_TRUE(harness.HasLog("OnSavedGame Login fail "));
    // Sign-in has to work again, or the read failure set next would not be reached.
    local.set_signInFails(false);
    local.set_readFailure(eng::SavedGameStatus::InternalError);
    UserDataCloud::LoadFromCloud();
    Settle();
    EXPECT_TRUE(harness.HasLog("OnSavedGame status "));
    EXPECT_EQ(UserData::Coin(), 8);
    local.set_readFailure(std::nullopt);
    // Also shows that the failed requests left nothing blocked: an uploader still marked as busy
    // would hold this save back, and the 8 would not arrive.
    ud->SaveData();
    Settle();
    EXPECT_EQ(Plain(ReadSlot(), "strUserCoin"), "8");
}

TEST_F(UserDataCloudTest, DeleteEmptiesTheSlot) {
    ud->SaveData();
    Settle();
    // Without a filled slot to begin with, the check for an empty one at the end would pass even
    // if nothing was deleted.
    ASSERT_FALSE(ReadSlot().bytes.empty());
    UserDataCloud::DeleteGameData(UserData::kSlotName);
    Settle();
    EXPECT_TRUE(harness.HasLog("OnSavedGame Delete success  "));
    EXPECT_TRUE(ReadSlot().bytes.empty());
}

TEST(UserDataCloudSwitch, WithTheBuildSwitchNothingGoesToTheCloud) {
    eng::test::Harness::Options o;
    // The option has to be set before the harness is built, so this test makes its own harness
    // instead of using the shared fixture.
    o.offline = true;
    eng::test::Harness harness(o);
    savetest::LoadState();
    UserData::CreateUserData();
    UserData::Instance()->SaveData();
    UserDataCloud::LoadFromCloud();
    harness.Step(10);
    EXPECT_FALSE(UserDataCloud::Instance()->uploading());
    // The cloud messages checked in the tests above start with this prefix, so its absence covers
    // the save and the read together.
    EXPECT_FALSE(harness.HasLog("OnSavedGame"));
}

}  // namespace
