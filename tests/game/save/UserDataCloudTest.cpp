#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "SaveTestTables.h"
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

struct Slot {
    eng::SavedGameMetadata meta;
    std::vector<uint8_t> bytes;
};

class UserDataCloudTest : public testing::Test {
  protected:
    void SetUp() override {
        eng::PlayerPrefs::UseMemory();
        savetest::LoadTables();
        ud = UserData::Instance();
        ud->LoadData();
        cloud = UserDataCloud::Instance();
    }
    eng::GamesService& games() { return eng::GamesService::Instance(); }
    void Settle() {
        ASSERT_TRUE(harness.RunUntil(
            [&] {
                return !cloud->uploading() && !cloud->reading() &&
                       eng::ServicesModule::Get().queue().pending() == 0;
            },
            200));
    }
    Slot ReadSlot() {
        Slot slot;
        bool done = false;
        games().SignIn([&](bool) {
            games().OpenSavedGame(UserData::kSlotName, eng::SavedGameSource::ReadCacheOrNetwork,
                                  eng::SavedGameConflictPolicy::UseLongestPlayedTime,
                                  [&](eng::SavedGameStatus, const eng::SavedGameMetadata& meta) {
                                      slot.meta = meta;
                                      games().ReadSavedGame(
                                          meta, [&](eng::SavedGameStatus, const std::vector<uint8_t>& bytes) {
                                              slot.bytes = bytes;
                                              done = true;
                                          });
                                  });
        });
        EXPECT_TRUE(harness.RunUntil([&] { return done; }, 50));
        return slot;
    }
    void WriteSlot(const std::string& body, double playedTime = 1) {
        bool done = false;
        games().SignIn([&](bool) {
            games().OpenSavedGame(
                UserData::kSlotName, eng::SavedGameSource::ReadCacheOrNetwork,
                eng::SavedGameConflictPolicy::UseLongestPlayedTime,
                [&](eng::SavedGameStatus, const eng::SavedGameMetadata& meta) {
                    eng::SavedGameUpdate update;
                    update.playedTime = playedTime;
                    games().CommitSavedGame(
                        meta, update, std::vector<uint8_t>(body.begin(), body.end()),
                        [&](eng::SavedGameStatus, const eng::SavedGameMetadata&) { done = true; });
                });
        });
        ASSERT_TRUE(harness.RunUntil([&] { return done; }, 50));
    }
    // A deciphered text of an uploaded body.
    static std::string Plain(const Slot& slot, const char* member) {
        Json body = Json::parse(slot.bytes.begin(), slot.bytes.end());
        return eng::EncryptedPrefs::DecryptString(body.at(member).get<std::string>()).value_or("<none>");
    }
    std::string MirrorBody() { return SaveJson::Dump(ud->data().ToJson()); }

    eng::test::Harness harness{[] {
        eng::test::Harness::Options o;
        return o;
    }()};
    UserData* ud = nullptr;
    UserDataCloud* cloud = nullptr;
};

TEST_F(UserDataCloudTest, TheBodyIsTakenWhenTheSlotOpens) {
    UserData::set_Coin(100);
    ud->SaveData();
    // What callers do right after asking: the gold store pays, the tutorial grants its jelly beans.
    ud->SetCoin(-30);
    ud->SetJellyBean(200);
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
    ASSERT_TRUE(harness.RunUntil([&] { return harness.HasLog("OnSavedGame success "); }, 50));
    for (int coin : {2, 3, 4}) {
        UserData::set_Coin(coin);
        ud->SaveData();
    }
    Settle();
    EXPECT_EQ(harness.CountLog("OnSavedGame Save success  "), 2);
    EXPECT_EQ(Plain(ReadSlot(), "strUserCoin"), "4");

    // Several saves in one step before the slot opens make one upload.
    harness.ClearLog();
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
    harness.RunFor(2);
    ud->SaveData();
    Settle();
    const double second = ReadSlot().meta.totalTimePlayed;
    EXPECT_GT(second, first + 1.5);

    // A new run starts its clock again but carries the total it stored.
    eng::DestroyImmediate(cloud->gameObject());
    ud = UserData::Instance();
    ud->LoadData();
    cloud = UserDataCloud::Instance();
    ud->SaveData();
    Settle();
    const double third = ReadSlot().meta.totalTimePlayed;
    EXPECT_GT(third, second);

    // A slot written with a longer played time elsewhere is still overtaken by the newest save.
    WriteSlot(MirrorBody(), 5000);
    ud->SaveData();
    Settle();
    EXPECT_GT(ReadSlot().meta.totalTimePlayed, 5000);
}

TEST_F(UserDataCloudTest, AReadWaitsForTheUploadInFlight) {
    UserData::set_Coin(10);
    WriteSlot(MirrorBody());
    UserData::set_Coin(555);
    ud->SaveData();
    UserDataCloud::LoadFromCloud();
    Settle();
    EXPECT_EQ(std::to_string(UserData::Coin()), Plain(ReadSlot(), "strUserCoin"));
}

TEST_F(UserDataCloudTest, AnEmptySlotWithLocalProgressUploadsItInsteadOfWiping) {
    UserData::set_JellyBean(321);
    UserData::set_UserLevel(9);
    UserDataCloud::LoadFromCloud();
    Settle();
    EXPECT_EQ(UserData::JellyBean(), 321);
    EXPECT_EQ(UserData::UserLevel(), 9);
    EXPECT_FALSE(harness.HasLog("char1.CharData "));
    const Slot slot = ReadSlot();
    EXPECT_EQ(Plain(slot, "strUserJellyBean"), "321");
    EXPECT_EQ(harness.CountLog("OnSavedGame Save success  "), 1);
}

TEST_F(UserDataCloudTest, AnEmptySlotOnANewPhoneCreatesAPlayerAndUploadsItOnce) {
    UserDataCloud::LoadFromCloud();
    Settle();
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
    UserData::set_UserLevel(4);
    UserData::set_CurrentLevelExp(33);
    ud->LevelUpGetChar(1, 260);
    cEvent fewer = UserData::Event();
    fewer.UserEventCode.pop_back();
    UserData::set_Event(fewer);
    const std::string body = MirrorBody();
    WriteSlot(body);

    UserData::set_Coin(999);
    UserData::set_CurrentLevelExp(0);
    UserData::set_SfxMute(true);
    UserDataCloud::LoadFromCloud();
    Settle();

    EXPECT_EQ(UserData::Coin(), 10);
    EXPECT_EQ(UserData::UserLevel(), 4);
    EXPECT_EQ(UserData::CurrentLevelExp(), 33);
    EXPECT_EQ(UserData::CharList().ListChar[0].CharLevel, 3);
    EXPECT_TRUE(UserData::SfxMute());
    EXPECT_EQ(UserData::Event().UserEventCode.size(), 3u);  // the code the body lacked is added back
    EXPECT_TRUE(harness.HasLog("save end"));
    const UserDataClass& mirror = ud->data();
    EXPECT_EQ(mirror.strUserCoin, eng::EncryptedPrefs::GetRawValue("Coin"));
    EXPECT_EQ(mirror.strCharList, eng::EncryptedPrefs::GetRawValue("CharList"));
    // A restore starts no upload of its own: the one upload is the new player's.
    EXPECT_EQ(harness.CountLog("OnSavedGame Save success  "), 1);
}

TEST_F(UserDataCloudTest, ABodyWithAKeyNeverSetLeavesItAbsent) {
    UserData::set_Coin(5);
    Json body = Json::parse(MirrorBody());
    body["strUserCoin"] = nullptr;
    WriteSlot(SaveJson::Dump(body));
    UserData::set_JellyBean(1);
    UserDataCloud::LoadFromCloud();
    Settle();
    EXPECT_FALSE(eng::PlayerPrefs::HasKey(eng::EncryptedPrefs::HashKey("Coin")));
    EXPECT_EQ(UserData::Coin(), 0);
}

TEST_F(UserDataCloudTest, ACorruptBodyIsRejectedAndTheLocalStateStays) {
    UserData::CreateUserData();
    Settle();
    UserData::set_Coin(555);
    const Json good = Json::parse(MirrorBody());
    auto withText = [&](const char* member, const std::string& plain) {
        Json b = good;
        b[member] = eng::EncryptedPrefs::EncryptString(plain);
        return SaveJson::Dump(b);
    };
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
        {"a level past MaxLV", withChar([](UserChar& c) { c.CharLevel = 6; }, false)},
        {"a level 0 in the working list", withChar([](UserChar& c) { c.CharLevel = 0; }, true)},
        {"a character without its row", withChar([](UserChar& c) { c.CharData.reset(); }, true)},
        {"a deck slot past MaxLV", deckWith(40)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteSlot(c.body);
        harness.ClearLog();
        const auto mirrorCoin = ud->data().strUserCoin;
        UserDataCloud::LoadFromCloud();
        Settle();
        EXPECT_TRUE(harness.HasLog("OnSavedGame body rejected: "));
        EXPECT_EQ(UserData::Coin(), 555);
        EXPECT_EQ(ud->data().strUserCoin, mirrorCoin);
        EXPECT_EQ(UserData::CharList().ListChar[0].CharLevel, 1);
        EXPECT_FALSE(harness.HasLog("save start"));
    }
}

TEST_F(UserDataCloudTest, ServiceFailuresAreOnlyLogged) {
    auto& local = eng::ServicesModule::Get().localGames();
    UserData::set_Coin(8);
    local.set_signInFails(true);
    ud->SaveData();
    UserDataCloud::LoadFromCloud();
    Settle();
    EXPECT_TRUE(harness.HasLog("OnSavedGame Login fail "));
    local.set_signInFails(false);
    local.set_readFailure(eng::SavedGameStatus::InternalError);
    UserDataCloud::LoadFromCloud();
    Settle();
    EXPECT_TRUE(harness.HasLog("OnSavedGame status "));
    EXPECT_EQ(UserData::Coin(), 8);
    local.set_readFailure(std::nullopt);
    ud->SaveData();
    Settle();
    EXPECT_EQ(Plain(ReadSlot(), "strUserCoin"), "8");
}

TEST_F(UserDataCloudTest, DeleteEmptiesTheSlot) {
    ud->SaveData();
    Settle();
    ASSERT_FALSE(ReadSlot().bytes.empty());
    UserDataCloud::DeleteGameData(UserData::kSlotName);
    Settle();
    EXPECT_TRUE(harness.HasLog("OnSavedGame Delete success  "));
    EXPECT_TRUE(ReadSlot().bytes.empty());
}

TEST(UserDataCloudSwitch, WithTheBuildSwitchNothingGoesToTheCloud) {
    eng::test::Harness::Options o;
    o.offline = true;
    eng::test::Harness harness(o);
    eng::PlayerPrefs::UseMemory();
    savetest::LoadTables();
    UserData::Instance()->LoadData();
    UserData::CreateUserData();
    UserData::Instance()->SaveData();
    UserDataCloud::LoadFromCloud();
    harness.Step(10);
    EXPECT_FALSE(UserDataCloud::Instance()->uploading());
    EXPECT_FALSE(harness.HasLog("OnSavedGame"));
}

}  // namespace
