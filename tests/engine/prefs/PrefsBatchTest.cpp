/*
 * Checks that changes made under an open PrefsBatch read back at once but reach the file together
 * when the outermost batch ends. SetUp leaves Level 1 and Exp 25 on disk, and the tests then
 * compare what the store answers with what the file holds at the same moment.
 */
#include "engine/prefs/PrefsBatch.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

using eng::LogLevel;
using eng::PlayerPrefs;
using eng::PrefsBatch;
using namespace prefs_test;

namespace {

class PrefsBatchTest : public ::testing::Test {
  protected:
    eng::Engine engine{eng::EngineConfig{}};  // the store and the log are an engine's
    void SetUp() override {
        PlayerPrefs::OpenFile(file);
        PlayerPrefs::SetInt("Level", 1);
        PlayerPrefs::SetInt("Exp", 25);
    }
    void TearDown() override { PlayerPrefs::Close(); }
    // What a kill at this instant would leave for the next run.
    int OnDisk(const std::string& key) {
        // Parses the file itself, so the store and its open batch are not disturbed. A key that is
        // not in the file gives -1; a missing or empty file makes parse throw.
        auto j = nlohmann::json::parse(ReadAll(file));
        return j.value(key, -1);
    }
    TempDir dir;
    std::filesystem::path file = dir / "prefs.json";
};

TEST_F(PrefsBatchTest, ChangesReadBackAtOnceAndReachTheFileTogether) {
    {
        PrefsBatch outer;
        PlayerPrefs::SetInt("Level", 2);
        {
            PrefsBatch inner;
            PlayerPrefs::SetInt("Exp", 5);
            PlayerPrefs::SetString("MyID", "a");
            // True here means only that nothing failed: the outer batch is still open, so nothing
            // is on disk yet.
            EXPECT_TRUE(inner.Commit());
        }
        // The inner end wrote nothing: both halves of the level-up are still only in memory.
        EXPECT_EQ(PlayerPrefs::GetInt("Level"), 2);
        EXPECT_EQ(PlayerPrefs::GetInt("Exp"), 5);
        EXPECT_EQ(OnDisk("Level"), 1);
        EXPECT_EQ(OnDisk("Exp"), 25);
        EXPECT_TRUE(PrefsBatch::Open());
    }
    EXPECT_FALSE(PrefsBatch::Open());
    EXPECT_EQ(OnDisk("Level"), 2);
    EXPECT_EQ(OnDisk("Exp"), 5);
    PlayerPrefs::OpenFile(file);
    EXPECT_EQ(PlayerPrefs::GetString("MyID"), "a");
}

TEST_F(PrefsBatchTest, FailedWriteIsReportedAndTheNextSaveRetries) {
    std::filesystem::create_directories(file.string() + ".tmp/blocker");
    LogCapture log;
    PrefsBatch batch;
    PlayerPrefs::SetInt("Level", 3);
    PlayerPrefs::DeleteKey("Exp");
    EXPECT_FALSE(batch.Commit());
    EXPECT_FALSE(PlayerPrefs::saved());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Level"), 3);  // kept in memory for the retry
    EXPECT_EQ(OnDisk("Level"), 1);
    EXPECT_EQ(OnDisk("Exp"), 25);

    std::filesystem::remove_all(file.string() + ".tmp");
    // The batch object is still in scope, but its Commit has ended it, so this Save writes at
    // once.
    PlayerPrefs::Save();
    EXPECT_TRUE(PlayerPrefs::saved());
    EXPECT_EQ(OnDisk("Level"), 3);
    // The failed write's deletion is retried too, not just its new value.
    EXPECT_EQ(OnDisk("Exp"), -1);
}

TEST_F(PrefsBatchTest, ABatchWithoutChangesDoesNotWrite) {
    // With the file gone, a write of any kind would show by creating it again.
    std::filesystem::remove(file);
    {
        PrefsBatch batch;
        PlayerPrefs::SetInt("Level", 1);  // unchanged value
    }
    EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
