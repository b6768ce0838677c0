#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

using eng::PlayerPrefs;
using namespace prefs_test;

namespace {

class PrefsRefusalTest : public ::testing::Test {
  protected:
    void TearDown() override { PlayerPrefs::Close(); }
    eng::Engine engine{eng::EngineConfig{}};  // the store and the log are an engine's
    TempDir dir;
};

// A store that is there but cannot be read is never taken for a new player: the open is refused, the
// reason named, and nothing on disk is touched.
TEST_F(PrefsRefusalTest, WhatCannotBeReadIsRefusedAndLeftAlone) {
    struct Case {
        const char* name;
        std::function<std::filesystem::path()> make;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"the store is a folder",
         [&] {
             std::filesystem::create_directories(dir / "a/prefs.json/inside");
             return dir / "a/prefs.json";
         },
         "cannot read"},
        {"the data folder is a file",
         [&] {
             WriteAll(dir / "b", "not a folder");
             return dir / "b/prefs.json";
         },
         "cannot create"},
        {"the store is unreadable",
         [&] {
             std::filesystem::create_directories(dir / "c");
             WriteAll(dir / "c/prefs.json", R"({"Coin": 5})");
             ::chmod((dir / "c/prefs.json").c_str(), 0);
             return dir / "c/prefs.json";
         },
         "Permission denied"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (std::string(c.says) == "Permission denied" && ::geteuid() == 0) continue;  // root reads anyway
        const auto file = c.make();
        LogCapture log;
        EXPECT_FALSE(PlayerPrefs::OpenFile(file));
        EXPECT_NE(PlayerPrefs::openError().find(c.says), std::string::npos) << PlayerPrefs::openError();
        EXPECT_TRUE(log.Contains(file.parent_path().string()));
        EXPECT_TRUE(PlayerPrefs::filePath().empty());
        PlayerPrefs::SetInt("Coin", 1);  // memory only: the file stays as it was
        if (std::filesystem::is_directory(file.parent_path())) {
            EXPECT_TRUE(FilesStartingWith(file.parent_path(), "prefs.json.bad").empty());
        }
    }
}

TEST_F(PrefsRefusalTest, OversizedEntriesAreDroppedAfterACopyIsKept) {
    const auto file = dir / "prefs.json";
    WriteAll(file, "{\"Coin\": 5, \"junk\": \"" + std::string(PlayerPrefs::kMaxValueBytes + 1, 'x') + "\"}");
    ASSERT_TRUE(PlayerPrefs::OpenFile(file));
    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 5);
    EXPECT_FALSE(PlayerPrefs::HasKey("junk"));
    EXPECT_EQ(FilesStartingWith(dir.path(), "prefs.json.bad-").size(), 1u);
}

// A full disk: the write fails, is reported, the values stay in memory and the last file on disk; the next
// save once there is room writes them all.
TEST_F(PrefsRefusalTest, AFullDiskKeepsTheLastFileAndTheNextSaveRetries) {
    const auto file = dir / "prefs.json";
    ASSERT_TRUE(PlayerPrefs::OpenFile(file));
    PlayerPrefs::SetInt("Coin", 5);
    const std::string before = ReadAll(file);
    {
        rlimit old{};
        ::getrlimit(RLIMIT_FSIZE, &old);
        auto handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old;
        small.rlim_cur = 8;
        ::setrlimit(RLIMIT_FSIZE, &small);
        LogCapture log;
        PlayerPrefs::SetString("MyID", std::string(64, 'a'));
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, handler);
        EXPECT_FALSE(PlayerPrefs::saved());
        EXPECT_TRUE(log.Contains("cannot save"));
    }
    EXPECT_EQ(ReadAll(file), before);
    EXPECT_EQ(PlayerPrefs::GetString("MyID"), std::string(64, 'a'));
    PlayerPrefs::Save();
    EXPECT_TRUE(PlayerPrefs::saved());
    ASSERT_TRUE(PlayerPrefs::OpenFile(file));
    EXPECT_EQ(PlayerPrefs::GetString("MyID"), std::string(64, 'a'));
}

}  // namespace
