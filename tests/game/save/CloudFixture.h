/*
 * Runs the asynchronous games service from synchronous test code: a chain of calls is started,
 * then the harness runs until the last callback sets a flag or a limit is reached. SetUp loads the
 * state and fetches the UserDataCloud under test, while ReadSlot and WriteSlot go straight to the
 * service, so a test can inspect or plant a slot without it. StoreBody makes a body to plant, and
 * Plain opens one member of a body that was read.
 */
#pragma once
// A fixture for the cloud save tests: the saved state on the small test tables, and reads and writes of the
// slot as another phone would make them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "SaveTestTables.h"
#include "engine/prefs/EncryptedPrefs.h"
#include "engine/services/GamesService.h"
#include "engine/services/ServicesModule.h"
#include "engine/test/Harness.h"
#include "save/UserData.h"
#include "save/UserDataCloud.h"

namespace savetest {

using Json = SaveJson::Json;

struct Slot {
    eng::SavedGameMetadata meta;
    std::vector<uint8_t> bytes;
};

class CloudFixture : public testing::Test {
  protected:
    void SetUp() override {
        ud = LoadState();
        cloud = UserDataCloud::Instance();
    }
    eng::GamesService& games() { return eng::GamesService::Instance(); }
    // An idle UserDataCloud is not enough, since calls may still wait in the service queue, so
    // both must be quiet at the same moment. On a timeout ASSERT_TRUE leaves only this method, and
    // the calling test runs on.
    void Settle() {
        ASSERT_TRUE(harness.RunUntil(
            [&] {
                return !cloud->uploading() && !cloud->reading() &&
                       eng::ServicesModule::Get().queue().pending() == 0;
            },
            200));
    }
    // The read needs the metadata that the open hands over, hence the nesting. ASSERT_TRUE cannot
    // be used in a method that returns a value, so a timeout records a failure and still returns
    // the slot as far as it was filled.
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
        // A body that is not JSON, or a member that is absent or null, throws here; the fallback
        // text stands only for a string that does not decipher.
        Json body = Json::parse(slot.bytes.begin(), slot.bytes.end());
        return eng::EncryptedPrefs::DecryptString(body.at(member).get<std::string>()).value_or("<none>");
    }
    std::string MirrorBody() { return SaveJson::Dump(ud->data().ToJson()); }
    // The store as another phone would upload it, `ahead` revisions past this one.
    static std::string StoreBody(int64_t ahead = 0) {
        UserDataClass body = UserData::BodyFromStore();
        // With the store at revision 7, an `ahead` of 2 gives a body at 9, and a negative value
        // gives an older one.
        body.Revision += ahead;
        return SaveJson::Dump(body.ToJson());
    }

    // As a member initialiser this runs before SetUp, so the harness already exists when the state
    // is loaded.
    eng::test::Harness harness{[] {
        eng::test::Harness::Options o;
        return o;
    }()};
    UserData* ud = nullptr;
    UserDataCloud* cloud = nullptr;
};

}  // namespace savetest
