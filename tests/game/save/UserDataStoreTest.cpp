/*
 * Checks the storage layer under UserData: each preference's default, its round trip, its key
 * name, its text form and its answer to damaged input. The fixture switches to an in-memory store
 * and loads the instance from it, so a test starts with no keys set. Most values pass through a
 * typed setter into enciphered text under a hashed key, with the same raw text mirrored in the
 * instance's data(); the sound switches are plain integers instead. Several tests write to the
 * prefs classes directly, to put in texts that the setters would not produce.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/prefs/EncryptedPrefs.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/test/Harness.h"
#include "save/UserData.h"

namespace {

using Pref = UserData::ePlayerPref;

class UserDataStoreTest : public testing::Test {
  protected:
    void SetUp() override {
        // The memory store has to be chosen before LoadData, or the instance would load from
        // whatever store was active until then.
        eng::PlayerPrefs::UseMemory();
        UserData::Instance()->LoadData();
    }
    eng::test::Harness harness{eng::test::Harness::Options{.offline = true}};
};

// Each value as the getter shows it, for the tables below.
struct KeyCase {
    Pref pref;
    std::string absent;         // the getter's answer on an empty store
    std::function<void()> set;  // stores a non-default value
    std::string stored;         // what the getter then answers
    // Turns the value into text, so that numbers, flags and records fit into one table and
    // failures print readably.
    std::function<std::string()> get;
};

std::string B(bool b) {
    return b ? "true" : "false";
}

// One row for each preference. The round-trip test compares the number of rows with kPrefCount, so
// a new preference fails there until it gets a row here.
std::vector<KeyCase> Cases() {
    using U = UserData;
    // The first two rows probe the number range: the jelly bean value needs more than 32 bits and
    // the coin value is negative.
    return {
        {Pref::JellyBean, "0", [] { U::set_JellyBean(1234567890123); }, "1234567890123",
         [] { return std::to_string(U::JellyBean()); }},
        {Pref::Coin, "0", [] { U::set_Coin(-5); }, "-5", [] { return std::to_string(U::Coin()); }},
        {Pref::MyID, "", [] { U::set_MyID("ab12cd"); }, "ab12cd", [] { return U::MyID(); }},
        {Pref::UserLevel, "1", [] { U::set_UserLevel(7); }, "7",
         [] { return std::to_string(U::UserLevel()); }},
        {Pref::CurrentLevelExp, "0", [] { U::set_CurrentLevelExp(42); }, "42",
         [] { return std::to_string(U::CurrentLevelExp()); }},
        {Pref::Language, "", [] { U::set_Language("KOR"); }, "KOR", [] { return U::Language(); }},
        {Pref::StartStage, "", [] { U::set_StartStage("Arrow"); }, "Arrow", [] { return U::StartStage(); }},
        {Pref::StartStageTurnLock, "", [] { U::set_StartStageTurnLock("Lock"); }, "Lock",
         [] { return U::StartStageTurnLock(); }},
        {Pref::StartStageTurn, "", [] { U::set_StartStageTurn("15"); }, "15",
         [] { return U::StartStageTurn(); }},
        {Pref::StartStageBestLevel, "0", [] { U::set_StartStageBestLevel("33"); }, "33",
         [] { return U::StartStageBestLevel(); }},
        {Pref::StartStageTurnIDX, "0", [] { U::set_StartStageTurnIDX(3); }, "3",
         [] { return std::to_string(U::StartStageTurnIDX()); }},
        {Pref::cStageMode, "0",
         [] {
             cStageMode m;
             // In field order: name, lock, level needed to unlock, best level. The two numbers
             // differ so that a swap on the way through the store would show.
             m.listStageMode.push_back({"Pipe", "Lock", 50, 12});
             U::set_StageMode(m);
         },
         "1 Pipe Lock 50 12",
         [] {
             auto m = U::StageMode();
             // An empty list gives the row's absent answer and also keeps the index below from
             // reading past the end.
             if (m.listStageMode.empty()) return std::string("0");
             const auto& s = m.listStageMode[0];
             return std::to_string(m.listStageMode.size()) + " " + s.StageName.value_or("-") + " " +
                    s.stageLock.value_or("-") + " " + std::to_string(s.nStageUnLockLevel) + " " +
                    std::to_string(s.StageBestLevel);
         }},
        {Pref::cUserReward, "0",
         [] {
             // The levels are out of order on purpose: the expected "4,2," shows that the list is
             // stored as given, not sorted.
             U::set_UserReward(cUserReward{{{4}, {2}}});
         },
         "4,2,",
         [] {
             auto r = U::UserReward();
             if (r.listGetUserReward.empty()) return std::string("0");
             std::string s;
             for (auto& e : r.listGetUserReward)
                 s += std::to_string(e.Level) + ",";
             return s;
         }},
        {Pref::cTotalReward, "0", [] { U::set_TotalReward(cTotalReward{{{100}}}); }, "100,",
         [] {
             auto r = U::TotalReward();
             if (r.listGetTotalReward.empty()) return std::string("0");
             std::string s;
             for (auto& e : r.listGetTotalReward)
                 s += std::to_string(e.Total) + ",";
             return s;
         }},
        {Pref::cCharList, "0",
         [] {
             cCharList l;
             UserChar c;
             c.strCharType = UserChar::stGet;
             c.CharLevel = 3;
             c.CharCurrentExp = 9;
             // The braces zero the fields that are not set below, so no indeterminate value gets
             // into the stored record.
             CharInfoDataClass row{};
             row.char_id = 5;
             row.CharName_Reference = "CharName_Cookie";
             row.Price_Dollar = 1.5f;
             // The getter below reads through CharData, so the row has to be filled in before the
             // list is stored.
             c.CharData = row;
             l.ListChar.push_back(c);
             U::set_CharList(l);
         },
         "Get 5 CharName_Cookie 1.5 L3 E9",
         [] {
             auto l = U::CharList();
             if (l.ListChar.empty()) return std::string("0");
             const auto& c = l.ListChar[0];
             // char_id() has to answer the 5 held in the character's row. The price is cut to
             // three characters because to_string writes 1.5 as "1.500000".
             return c.strCharType + " " + std::to_string(c.char_id()) + " " + c.CharData->CharName_Reference +
                    " " + std::to_string(c.CharData->Price_Dollar).substr(0, 3) + " L" +
                    std::to_string(c.CharLevel) + " E" + std::to_string(c.CharCurrentExp);
         }},
        {Pref::cTabCharList, "0 0",
         [] {
             cTabCharList t;
             t.UserStartCharListNum = 2;
             // A slot without a character has to survive as such: position 1 in the second deck
             // comes back as "2 1 empty".
             TabUser empty;
             empty.nTabPos = 1;
             t.TabUserChar2.push_back(empty);
             U::set_TabCharList(t);
         },
         "2 1 empty",
         [] {
             auto t = U::TabCharList();
             // On an empty store the start deck number is 0, the record's own default, and not the
             // 1 that a first run writes.
             if (t.TabUserChar2.empty()) return std::to_string(t.UserStartCharListNum) + " 0";
             return std::to_string(t.UserStartCharListNum) + " " + std::to_string(t.TabUserChar2[0].nTabPos) +
                    (t.TabUserChar2[0].cUserChar ? " full" : " empty");
         }},
        {Pref::cEvent, "false 0 false ---",
         [] {
             cEvent e;
             e.FacebookLike = true;
             // Only the middle of three entries is set. The others must stay null and not turn
             // into empty texts, so the result reads "-ABC-".
             e.strThreeFriend[1] = "ABC";
             U::set_Event(e);
         },
         "true 0 false -ABC-",
         [] {
             auto e = U::Event();
             std::string s = B(e.FacebookLike) + " " + std::to_string(e.UserEventCode.size()) + " " +
                             B(e.bFriendCode) + " ";
             for (auto& f : e.strThreeFriend)
                 s += f.value_or("-");
             return s;
         }},
        {Pref::Sfx, "false", [] { U::set_SfxMute(true); }, "true", [] { return B(U::SfxMute()); }},
        {Pref::Music, "false", [] { U::set_MusicMute(true); }, "true", [] { return B(U::MusicMute()); }},
        {Pref::Tutorial, "false false false",
         [] {
             TutorialClass t;
             // One flag out of three is set, so a mix-up between the fields would show as "true"
             // in the wrong place. The info box and deck rows work the same way.
             t.bTutoTurn = true;
             U::set_Tutorial(t);
         },
         "false true false",
         [] {
             auto t = U::Tutorial();
             return B(t.bTutorial) + " " + B(t.bTutoTurn) + " " + B(t.bTutoCollection);
         }},
        {Pref::IngameBox, "false false",
         [] {
             InGameBoxDescribe b;
             b.bSlotBox = true;
             U::set_IngameBox(b);
         },
         "false true",
         [] {
             auto b = U::IngameBox();
             return B(b.AllBox) + " " + B(b.bSlotBox);
         }},
        {Pref::Deck, "false false false",
         [] {
             UserDeck d;
             d.nDeck_3 = true;
             U::set_Deck(d);
         },
         "false true false",
         [] {
             auto d = U::Deck();
             return B(d.nDeck_2) + " " + B(d.nDeck_3) + " " + B(d.nDeck_4);
         }},
        {Pref::PurchaseLedger, "0",
         [] {
             cPurchaseLedger l;
             l.Add("local-3");
             U::set_PurchaseLedger(l);
         },
         "1 local-3",
         [] {
             auto l = U::PurchaseLedger();
             // The count comes first, so an empty ledger reads "0" and one entry reads "1
             // local-3".
             std::string s = std::to_string(l.listTransaction.size());
             for (auto& t : l.listTransaction)
                 s += " " + t;
             return s;
         }},
        {Pref::OwedReward, "0",
         [] {
             cOwedReward o;
             o.listItem.push_back({"reward_silver", 2});
             U::set_OwedReward(o);
         },
         "1 reward_silver 2",
         [] {
             auto o = U::OwedReward();
             std::string s = std::to_string(o.listItem.size());
             for (auto& i : o.listItem)
                 s += " " + i.strItemName + " " + std::to_string(i.nItemCount);
             return s;
         }},
    };
}

TEST_F(UserDataStoreTest, EveryKeyHasItsDefaultAndRoundTrips) {
    auto cases = Cases();
    // ASSERT, because a table that lacks a row would let the rest of the test pass without
    // covering that preference.
    ASSERT_EQ(cases.size(), static_cast<size_t>(UserData::kPrefCount));
    for (auto& c : cases) {
        SCOPED_TRACE(UserData::GetStr(c.pref));
        // The rows share one store, so this also shows that the setters of earlier rows did not
        // write this key: setting StartStage, for one, leaves StartStageTurn absent.
        EXPECT_EQ(c.get(), c.absent);
        c.set();
        EXPECT_EQ(c.get(), c.stored);
    }
}

TEST_F(UserDataStoreTest, KeyNamesDifferFromMembersWhereTheTableSaysSo) {
    // The stage mode key keeps the leading "c" that the other records drop. Saved values are found
    // by these names, so changing one would leave existing saves unread under the old key.
    EXPECT_EQ(UserData::GetStr(Pref::cStageMode), "cStageMode");
    EXPECT_EQ(UserData::GetStr(Pref::cUserReward), "UserReward");
    EXPECT_EQ(UserData::GetStr(Pref::cTotalReward), "TotalReward");
    EXPECT_EQ(UserData::GetStr(Pref::cCharList), "CharList");
    EXPECT_EQ(UserData::GetStr(Pref::cTabCharList), "TabCharList");
    EXPECT_EQ(UserData::GetStr(Pref::cEvent), "Event");
    EXPECT_EQ(UserData::GetStr(Pref::Deck), "Deck");
}

TEST_F(UserDataStoreTest, AfterASetTheMirrorHoldsTheStoredText) {
    UserData::set_Coin(-5);
    EXPECT_EQ(eng::EncryptedPrefs::GetDecrypted("Coin"), "-5");
    // The mirror holds the enciphered text as stored, not the "-5" that it deciphers to.
    EXPECT_EQ(UserData::Instance()->data().strUserCoin, eng::EncryptedPrefs::GetRawValue("Coin"));
    UserData::set_Tutorial(TutorialClass{});
    EXPECT_EQ(UserData::Instance()->data().strTutorial, eng::EncryptedPrefs::GetRawValue("Tutorial"));
    // No test step has set the deck, so its mirror stays without a value instead of holding a
    // default.
    EXPECT_FALSE(UserData::Instance()->data().strDeck.has_value());
}

TEST_F(UserDataStoreTest, SoundSwitchesArePlainIntegersAndOnlyOneMutes) {
    for (auto [stored, muted] :
         std::vector<std::pair<int, bool>>{{0, false}, {1, true}, {2, false}, {-1, false}}) {
        // These two keys go through PlayerPrefs by plain name, without hash or cipher. Just the
        // value 1 mutes; 2 and -1 count as sound on.
        eng::PlayerPrefs::SetInt("Sfx", stored);
        eng::PlayerPrefs::SetInt("Music", stored);
        EXPECT_EQ(UserData::SfxMute(), muted) << stored;
        EXPECT_EQ(UserData::MusicMute(), muted) << stored;
    }
    UserData::set_SfxMute(true);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("Sfx"), 1);
}

TEST_F(UserDataStoreTest, BadTextsReadAsTheirDefaults) {
    struct Bad {
        const char* key;
        const char* text;
        std::function<std::string()> get;
        const char* expected;
    };
    // The whole text has to be a number that fits its type: a leading space, a trailing letter, a
    // fraction or 99999999999 for the 32-bit level all give the default. Records are as strict: 1
    // is not accepted for a bool, and one wrong field in a character drops the whole list.
    const std::vector<Bad> cases = {
        {"UserLevel", "abc", [] { return std::to_string(UserData::UserLevel()); }, "1"},
        {"UserLevel", "", [] { return std::to_string(UserData::UserLevel()); }, "1"},
        {"UserLevel", "99999999999", [] { return std::to_string(UserData::UserLevel()); }, "1"},
        {"Coin", " 12", [] { return std::to_string(UserData::Coin()); }, "0"},
        {"Coin", "12x", [] { return std::to_string(UserData::Coin()); }, "0"},
        {"JellyBean", "99999999999999999999", [] { return std::to_string(UserData::JellyBean()); }, "0"},
        {"StartStageTurnIDX", "1.5", [] { return std::to_string(UserData::StartStageTurnIDX()); }, "0"},
        {"StartStageBestLevel", "", [] { return UserData::StartStageBestLevel(); }, "0"},
        {"Tutorial", "{\"bTutorial\":", [] { return B(UserData::Tutorial().bTutorial); }, "false"},
        {"Tutorial", "[]", [] { return B(UserData::Tutorial().bTutorial); }, "false"},
        {"Tutorial", "{\"bTutorial\":1}", [] { return B(UserData::Tutorial().bTutorial); }, "false"},
        {"Tutorial", "{\"bTutorial\":true}", [] { return B(UserData::Tutorial().bTutorial); }, "true"},
        {"CharList", "{\"ListChar\":[{\"CharLevel\":\"x\"}]}",
         [] { return std::to_string(UserData::CharList().ListChar.size()); }, "0"},
    };
    for (const auto& c : cases) {
        eng::EncryptedPrefs::SetString(c.key, c.text);
        EXPECT_EQ(c.get(), c.expected) << c.key << " = " << c.text;
    }
    // Stored under the hashed key without enciphering, so here the failure comes while deciphering
    // and not while parsing; the answer is the same default.
    eng::PlayerPrefs::SetString(eng::EncryptedPrefs::HashKey("Coin"), "not a cipher text");
    EXPECT_EQ(UserData::Coin(), 0);
}

// A hostile or damaged store must not hand callers a number their sums overflow on.
TEST_F(UserDataStoreTest, NumbersPastTheirBoundsReadAsTheBound) {
    // The bound is 1000000000000000, as the log line checked below shows, far enough below the
    // 64-bit limit that adding to a balance does not overflow.
    constexpr int64_t kMax = UserData::kMaxBalance;
    struct Case {
        const char* key;
        const char* text;
        std::function<int64_t()> get;
        int64_t expected;
    };
    // Unlike the unparsable texts above, these fit in 64 bits, so they are cut to the bound
    // instead of falling back to the default. A value one past the limit reads as the limit, the
    // limit itself stays as it is, and coins are bounded below at -kMax too.
    const std::vector<Case> cases = {
        {"Coin", "9223372036854775807", [] { return UserData::Coin(); }, kMax},
        {"Coin", "-9223372036854775808", [] { return UserData::Coin(); }, -kMax},
        {"JellyBean", "1000000000000001", [] { return UserData::JellyBean(); }, kMax},
        {"JellyBean", "1000000000000000", [] { return UserData::JellyBean(); }, kMax},
        {"SaveRevision", "9223372036854775807", [] { return UserData::SaveRevision(); },
         UserData::kMaxRevision},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.text);
        eng::EncryptedPrefs::SetString(c.key, c.text);
        EXPECT_EQ(c.get(), c.expected);
    }
    EXPECT_TRUE(harness.HasLog(
        "UserData Coin 9223372036854775807 is past 1000000000000000; read as 1000000000000000"));

    // Changes on top of the bound stay in range.
    eng::EncryptedPrefs::SetString("Coin", "9223372036854775807");
    // The stored text is past the bound again, so the sum starts from kMax, and the added 500 must
    // not lift it any further.
    UserData::Instance()->SetCoin(500);
    EXPECT_EQ(UserData::Coin(), kMax);
    // The last row of the table left the revision past its bound. Two more changes to the profile
    // must leave it at kMaxRevision, neither beyond it nor wrapped round.
    UserData::set_UserLevel(2);
    UserData::set_UserLevel(3);
    EXPECT_EQ(UserData::SaveRevision(), UserData::kMaxRevision);
}

TEST_F(UserDataStoreTest, ARecordChangedAndNotSetBackLeavesTheStoreUnchanged) {
    TutorialClass t;
    t.bTutorial = true;
    UserData::set_Tutorial(t);
    // Raw text and mirror are noted before the local changes, so that a write to either of them
    // would show, even one that left the value reading the same.
    const std::string raw = eng::EncryptedPrefs::GetRawValue("Tutorial");
    const auto mirror = UserData::Instance()->data().strTutorial;

    TutorialClass read = UserData::Tutorial();
    // Both changes are made to local copies and never passed to a setter. A caller who wants to
    // keep a change has to store the record again.
    read.Reset();
    cCharList list = UserData::CharList();
    list.ListChar.emplace_back();

    EXPECT_TRUE(UserData::Tutorial().bTutorial);
    EXPECT_TRUE(UserData::CharList().ListChar.empty());
    EXPECT_EQ(eng::EncryptedPrefs::GetRawValue("Tutorial"), raw);
    EXPECT_EQ(UserData::Instance()->data().strTutorial, mirror);
}

TEST_F(UserDataStoreTest, RecordsKeepTheirJsonShape) {
    cTabCharList decks;
    TabUser slot;
    slot.nTabPos = 0;
    decks.TabUserChar1.push_back(slot);
    UserData::set_TabCharList(decks);
    // The comparison is on the exact text, so field names and their order count as part of the
    // format. An empty slot writes null for its character and an empty deck writes [], instead of
    // leaving the field out.
    EXPECT_EQ(eng::EncryptedPrefs::GetDecrypted("TabCharList"),
              R"({"UserStartCharListNum":0,"TabUserChar1":[{"nTabPos":0,"cUserChar":null}],)"
              R"("TabUserChar2":[],"TabUserChar3":[]})");
    // The friend list has a fixed length of three: unset entries are written as three nulls and
    // read back as three empty optionals.
    UserData::set_Event(cEvent{});
    EXPECT_EQ(
        eng::EncryptedPrefs::GetDecrypted("Event"),
        R"({"FacebookLike":false,"UserEventCode":[],"bFriendCode":false,"strThreeFriend":[null,null,null]})");
    EXPECT_EQ(UserData::Event().strThreeFriend, (std::array<std::optional<std::string>, 3>{}));
}

TEST_F(UserDataStoreTest, InfoBoxFlagsAndJellybeanPresence) {
    InGameBoxDescribe b;
    b.AllBox = true;
    // reset() leaves AllBox as it was; it takes SetAllBox to turn a true flag to false.
    b.reset();
    EXPECT_TRUE(b.AllBox);
    b.SetAllBox();
    EXPECT_FALSE(b.AllBox);
    EXPECT_FALSE(UserData::isJellybean());
    // Storing 0 makes the key present, which is how a player with no jelly beans differs from a
    // store that was never filled.
    UserData::set_JellyBean(0);
    EXPECT_TRUE(UserData::isJellybean());
}

}  // namespace

namespace {

TEST_F(UserDataStoreTest, ARecordReadsWhatTheStoreHoldsNowEvenAfterAPutBack) {
    TutorialClass a;
    a.bTutorial = true;
    UserData::set_Tutorial(a);
    const std::string rawA = eng::EncryptedPrefs::GetRawValue("Tutorial");
    UserData::set_Tutorial(TutorialClass{});
    EXPECT_FALSE(UserData::Tutorial().bTutorial);
    // SavePlayPref takes the raw enciphered text, not the record. It puts back the first text
    // after a different one was stored and read, so a getter that kept its last parsed record
    // would still answer false here.
    UserData::SavePlayPref("Tutorial", rawA);
    EXPECT_TRUE(UserData::Tutorial().bTutorial);
    // Passing no value removes the key itself, as the check of the hashed name confirms, and the
    // getter goes back to the default.
    UserData::SavePlayPref("Tutorial", std::nullopt);
    EXPECT_FALSE(UserData::Tutorial().bTutorial);
    EXPECT_FALSE(eng::PlayerPrefs::HasKey(eng::EncryptedPrefs::HashKey("Tutorial")));
}

}  // namespace
