/*
 * Checks how a profile recovers when a stored value cannot be read. Such a value reads as its
 * default, its key is listed in ReadAsNew and the store file is copied aside; the next read of the
 * cloud slot then mends it, even when the local state is newer. Play builds a good profile with a
 * slot copy, Break damages one key, and LoadFromCloud followed by Settle runs the recovery. Until
 * the slot has been read, uploads are held so that defaults cannot replace the good copy there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "CloudFixture.h"
#include "engine/services/LocalGamesService.h"

namespace {

using savetest::Json;

// A played profile in a store file, its copy in the slot, and one local change since.
class UserDataReadAsNewTest : public savetest::CloudFixture {
  protected:
    // The order matters: the slot is written once the profile is complete, and the jelly beans
    // change only afterwards. The value 20 therefore exists only locally and shows whether a
    // recovery kept the newer local state.
    void Play(const std::string& prefsName) {
        prefsFile = harness.dataDir() / prefsName;
        ASSERT_TRUE(eng::PlayerPrefs::OpenFile(prefsFile));
        UserData::CreateUserData();
        Settle();
        UserData::set_Coin(4639);
        UserData::set_UserReward(cUserReward{{{2}, {3}, {4}, {5}}});
        TutorialClass done;
        done.Skip();
        UserData::set_Tutorial(done);
        cPurchaseLedger ledger;
        ledger.Add("t-1");
        ledger.Add("t-2");
        UserData::set_PurchaseLedger(ledger);
        ud->LevelUpGetChar(1, 260);
        WriteSlot(StoreBody());
        UserData::set_JellyBean(20);  // the local state is newer than the slot
    }
    // Two kinds of damage. Without flipBit the text is enciphered properly but does not parse as a
    // number or record; with it the cipher text itself is altered, so deciphering already fails.
    static void Break(const std::string& key, bool flipBit) {
        if (!flipBit) {
            eng::EncryptedPrefs::SetString(key, key == "Coin" ? "abc" : "[broken");
            return;
        }
        std::string raw = eng::EncryptedPrefs::GetRawValue(key);
        // Swapping between 'A' and 'B' guarantees a changed character whatever stood there. The
        // raw text must be longer than 20 characters.
        raw[20] = raw[20] == 'A' ? 'B' : 'A';
        // Written through PlayerPrefs under the hashed key, because EncryptedPrefs::SetString
        // would encipher the damaged text afresh and make it readable again.
        eng::PlayerPrefs::SetString(eng::EncryptedPrefs::HashKey(key), raw);
    }
    // A set makes the comparison independent of the order in which a merge leaves the claims.
    static std::set<int32_t> ClaimedLevels() {
        std::set<int32_t> levels;
        for (const auto& g : UserData::UserReward().listGetUserReward)
            levels.insert(g.Level);
        return levels;
    }
    // Every value of the played profile, as this store reads it now.
    static void ExpectThePlayedProfile() {
        EXPECT_EQ(UserData::Coin(), 4639);
        // The slot was written before this value was set, so taking the whole cloud copy instead
        // of just the unreadable key would fail here.
        EXPECT_EQ(UserData::JellyBean(), 20);
        EXPECT_EQ(ClaimedLevels(), (std::set<int32_t>{2, 3, 4, 5}));
        EXPECT_TRUE(UserData::Tutorial().bTutorial);
        EXPECT_TRUE(UserData::PurchaseLedger().Contains("t-1"));
        EXPECT_TRUE(UserData::PurchaseLedger().Contains("t-2"));
        ASSERT_EQ(UserData::CharList().ListChar.size(), 6u);
        EXPECT_EQ(UserData::CharList().ListChar[0].CharLevel, 3);
    }
    int StoreCopies() const {
        int n = 0;
        // rfind with position 0 matches only at the start of the path, so the store file itself
        // does not count; each match adds 1.
        for (const auto& e : std::filesystem::directory_iterator(prefsFile.parent_path()))
            n += e.path().string().rfind(prefsFile.string() + ".bad-", 0) == 0;
        return n;
    }
    std::filesystem::path prefsFile;
};

TEST_F(UserDataReadAsNewTest, AValueThisStoreCannotReadTakesTheCloudCopyOverANewerRevision) {
    struct Case {
        const char* key;
        const char* member;
        bool flipBit;
    };
    // The key is the name in the local store, the member the name of the same value in the slot.
    // The rows mix both kinds of damage with records and a number, as each gives its own log line.
    const std::vector<Case> cases = {
        {"UserReward", "strUserReward", false},
        {"Tutorial", "strTutorial", true},
        {"PurchaseLedger", "strPurchaseLedger", false},
        {"CharList", "strCharList", true},
        {"Coin", "strUserCoin", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // A file of its own for each case keeps the copies of earlier cases out of StoreCopies,
        // which matches on the file name.
        Play(std::string("prefs-") + c.key + ".json");
        Break(c.key, c.flipBit);
        harness.ClearLog();
        UserDataCloud::LoadFromCloud();
        Settle();
        EXPECT_TRUE(harness.HasLog(std::string("UserData ") + c.key +
                                   (c.flipBit                      ? " does not decipher"
                                    : std::string(c.key) == "Coin" ? " is not a number"
                                                                   : " is not a valid record") +
                                   "; read as new, the store copied to " + prefsFile.string() + ".bad-"));
        EXPECT_EQ(StoreCopies(), 1);
        EXPECT_TRUE(harness.HasLog(std::string("UserData ") + c.key +
                                   " was read as new here; the cloud's copy is taken"));
        // The newer local state would normally win; the key read as new is the exception, and the
        // other values stay local.
        EXPECT_TRUE(harness.HasLog("OnSavedGame local state is newer"));
        ExpectThePlayedProfile();
        EXPECT_TRUE(UserData::ReadAsNew().empty());
        // What went up is what the store now holds, not the default.
        EXPECT_EQ(Plain(ReadSlot(), c.member), eng::EncryptedPrefs::GetDecrypted(c.key).value_or("<none>"));
        EXPECT_EQ(Plain(ReadSlot(), "strUserJellyBean"), "20");
    }
}

// A run that cannot reach the slot plays on the defaults; nothing of it goes up before the slot is read, and
// then what either copy shows as paid stays paid.
TEST_F(UserDataReadAsNewTest, ClaimsMadeWhileTheSlotWasAwayAreKeptAndUploadsWaitForTheRead) {
    Play("prefs.json");
    const std::string slotBefore = Plain(ReadSlot(), "strUserReward");
    for (const char* key : {"UserReward", "Tutorial", "PurchaseLedger"})
        Break(key, false);
    auto& local = eng::ServicesModule::Get().localGames();
    // With sign-in failing, the load cannot reach the slot, so the three keys stay listed and read
    // as their defaults.
    local.set_signInFails(true);
    UserData::FindUnreadable();  // as the start-up screen does
    UserDataCloud::LoadFromCloud();
    Settle();
    EXPECT_EQ(UserData::ReadAsNew(), (std::vector<std::string>{"UserReward", "Tutorial", "PurchaseLedger"}));
    EXPECT_TRUE(ClaimedLevels().empty());

    // Played on the defaults: a claim of a row the slot shows paid, a new row, a new purchase.
    cUserReward claimed = UserData::UserReward();
    // Level 2 is already claimed in the slot and 6 is not, so the later merge has to deal with
    // both an overlap and a new row.
    claimed.listGetUserReward.push_back({2});
    claimed.listGetUserReward.push_back({6});
    UserData::set_UserReward(claimed);
    cPurchaseLedger ledger = UserData::PurchaseLedger();
    ledger.Add("t-3");
    UserData::set_PurchaseLedger(ledger);
    local.set_signInFails(false);
    harness.ClearLog();
    // Sign-in works again, but that alone must not release the upload: the slot has not been read
    // since the defaults came in, and it still holds the only good claims.
    ud->SaveData();
    Settle();
    EXPECT_TRUE(
        harness.HasLog("OnSavedGame upload held: UserReward, Tutorial, PurchaseLedger read as new here and "
                       "the slot not read since"));
    EXPECT_EQ(Plain(ReadSlot(), "strUserReward"), slotBefore);

    // The list lasts into the next run.
    ASSERT_TRUE(eng::PlayerPrefs::OpenFile(prefsFile));
    // Reopening the file stands for a restart. The three keys are still listed, so the list is
    // kept in the store and not just in memory.
    EXPECT_EQ(UserData::ReadAsNew().size(), 3u);
    UserDataCloud::LoadFromCloud();
    Settle();
    // The union of both sides: 2, 3, 4, 5 from the slot with 2 and 6 from the local run. The
    // ledger merges likewise, t-1 and t-2 with t-3.
    EXPECT_EQ(ClaimedLevels(), (std::set<int32_t>{2, 3, 4, 5, 6}));
    EXPECT_TRUE(UserData::Tutorial().bTutorial);
    for (const char* id : {"t-1", "t-2", "t-3"})
        EXPECT_TRUE(UserData::PurchaseLedger().Contains(id)) << id;
    EXPECT_TRUE(UserData::ReadAsNew().empty());
    // Three unreadable values and two loads still make a single copy of the store.
    EXPECT_EQ(StoreCopies(), 1);
    EXPECT_TRUE(harness.HasLog("OnSavedGame Save success  "));
    EXPECT_EQ(Plain(ReadSlot(), "strUserReward"), eng::EncryptedPrefs::GetDecrypted("UserReward"));
}

TEST_F(UserDataReadAsNewTest, AValueNoCopyCanMendStartsAgainAsNew) {
    Play("prefs.json");
    Break("CharList", true);
    // With the slot deleted as well, neither side has a readable character list left to take.
    UserDataCloud::DeleteGameData(UserData::kSlotName);
    Settle();
    UserDataCloud::LoadFromCloud();
    Settle();
    EXPECT_TRUE(harness.HasLog("UserData CharList has no readable copy; it starts again as new"));
    EXPECT_TRUE(harness.HasLog("UserData: the saved profile lacked CharList"));
    EXPECT_EQ(UserData::CharList().ListChar.size(), 6u);
    // Only the damaged key starts again; the coins of the played profile stay.
    EXPECT_EQ(UserData::Coin(), 4639);
    EXPECT_TRUE(UserData::ReadAsNew().empty());
    EXPECT_EQ(StoreCopies(), 1);
    // The slot was deleted above, so a list found in it now comes from an upload made after the
    // fresh start.
    EXPECT_NE(Plain(ReadSlot(), "strCharList"), "<none>");
}

}  // namespace
