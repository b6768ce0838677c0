/*
 * Checks that the static prefs store puts each change on disk at once, and how it copes with a
 * save cut short, a file it cannot parse, entries of an unsupported kind and writes that fail. A
 * test plays the next run of the game by calling OpenFile again on the same path, so what it reads
 * afterwards comes from the file. The store is shared by the whole process, so the fixture has to
 * put it back after each test.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

using eng::LogLevel;
using eng::PlayerPrefs;
using namespace prefs_test;

namespace {

class PlayerPrefsTest : public ::testing::Test {
  protected:
    // Declared first, so it is built before the other members and destroyed after them; TearDown
    // can still use the store.
    eng::Engine engine{eng::EngineConfig{}};  // the store and the log are an engine's
    void TearDown() override {
        // The switch is static: if the ASSERT in the crash test fails, the test returns before its
        // own reset, and later tests would inherit the switch.
        PlayerPrefs::set_crashBeforeRenameForTesting(false);
        PlayerPrefs::Close();
    }
    TempDir dir;
    std::filesystem::path file = dir / "prefs.json";
};

TEST_F(PlayerPrefsTest, EveryChangeIsOnDiskAtOnce) {
    PlayerPrefs::OpenFile(file);
    PlayerPrefs::SetInt("Sfx", 1);
    PlayerPrefs::SetString("name", "\xea\xb0\x80 jelly");
    PlayerPrefs::SetInt("gone", 3);
    PlayerPrefs::DeleteKey("gone");
    // No Save, no Close: a kill now must lose nothing.
    PlayerPrefs::UseMemory();
    // Shows that memory no longer holds the values, so the reads below can only come from the
    // file.
    EXPECT_FALSE(PlayerPrefs::HasKey("Sfx"));

    PlayerPrefs::OpenFile(file);
    EXPECT_EQ(PlayerPrefs::GetInt("Sfx"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "\xea\xb0\x80 jelly");
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
    // A key holds one type: the other getter answers its default.
    EXPECT_EQ(PlayerPrefs::GetString("Sfx", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("name", 7), 7);

    PlayerPrefs::DeleteAll();
    PlayerPrefs::OpenFile(file);
    EXPECT_FALSE(PlayerPrefs::HasKey("Sfx"));
    EXPECT_FALSE(PlayerPrefs::HasKey("name"));
}

TEST_F(PlayerPrefsTest, CrashBeforeRenameKeepsTheOldValue) {
    PlayerPrefs::OpenFile(file);
    PlayerPrefs::SetInt("Coin", 5);
    PlayerPrefs::set_crashBeforeRenameForTesting(true);
    PlayerPrefs::SetInt("Coin", 9);
    // The new value 9 sits in the temporary file, while prefs.json still holds 5 because the
    // rename never happened.
    ASSERT_TRUE(std::filesystem::exists(file.string() + ".tmp"));
    PlayerPrefs::set_crashBeforeRenameForTesting(false);

    // The process "dies" here; the next run opens the file again.
    LogCapture log;
    PlayerPrefs::OpenFile(file);
    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 5);
    // Opening clears the leftover temporary file and logs no error: a cut-off save is an expected
    // state.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    PlayerPrefs::SetInt("Coin", 9);
    PlayerPrefs::OpenFile(file);
    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 9);
}

TEST_F(PlayerPrefsTest, BadFileIsSetAsideAndTheStoreStartsEmpty) {
    // The second text holds a complete Coin entry before the cut, yet nothing is salvaged from it;
    // the fourth is valid JSON but not an object.
    const std::string cases[] = {"", "{\"Coin\": 5, \"Sf", "not json at all", "[1, 2, 3]", "   \n"};
    for (const auto& text : cases) {
        SCOPED_TRACE("file: \"" + text + "\"");
        TempDir d;
        auto f = d / "prefs.json";
        WriteAll(f, text);
        LogCapture log;
        PlayerPrefs::OpenFile(f);
        EXPECT_FALSE(PlayerPrefs::HasKey("Coin"));
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        auto bad = FilesStartingWith(d.path(), "prefs.json.bad-");
        ASSERT_EQ(bad.size(), 1u);
        EXPECT_EQ(ReadAll(bad[0]), text);

        // The game goes on: new values are saved, the copy stays.
        PlayerPrefs::SetInt("Coin", 2);
        PlayerPrefs::OpenFile(f);
        EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 2);
        EXPECT_EQ(ReadAll(bad[0]), text);
        PlayerPrefs::Close();
    }
}

TEST_F(PlayerPrefsTest, EntriesOfAnotherKindAreDroppedAfterACopyIsKept) {
    // 1.5 is no integer and 9999999999 is above 2147483647, the largest 32-bit int, so both
    // entries are dropped with one error between them.
    const std::string text = R"({"Coin": 5, "ratio": 1.5, "big": 9999999999, "name": "x"})";
    WriteAll(file, text);
    LogCapture log;
    PlayerPrefs::OpenFile(file);
    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 5);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "x");
    EXPECT_FALSE(PlayerPrefs::HasKey("ratio"));
    EXPECT_FALSE(PlayerPrefs::HasKey("big"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    auto bad = FilesStartingWith(dir.path(), "prefs.json.bad-");
    ASSERT_EQ(bad.size(), 1u);
    EXPECT_EQ(ReadAll(bad[0]), text);
}

TEST_F(PlayerPrefsTest, FailedWriteKeepsTheLastFileAndLogsOnce) {
    PlayerPrefs::OpenFile(file);
    PlayerPrefs::SetInt("Coin", 5);
    // A folder where the temporary file must go makes every write fail.
    std::filesystem::create_directories(file.string() + ".tmp/blocker");
    LogCapture log;
    PlayerPrefs::SetInt("Coin", 6);
    PlayerPrefs::SetInt("Coin", 7);
    EXPECT_FALSE(PlayerPrefs::saved());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 7);  // the run goes on with the new value

    // The folder is not empty, so only a recursive remove clears the way for the retry.
    std::filesystem::remove_all(file.string() + ".tmp");
    PlayerPrefs::Save();
    EXPECT_TRUE(PlayerPrefs::saved());
    PlayerPrefs::OpenFile(file);
    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 7);
}

}  // namespace
