// The real game killed at chosen file replacements, then started again on the same data folder: the values
// must be those of the last write that completed, and the profile whole.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/prefs/EncryptedPrefs.h"
#include "engine/prefs/PlayerPrefs.h"
#include "save/UserData.h"
#include "tests/scenario/GameRun.h"

namespace fs = std::filesystem;

namespace {

using scenario::GameRun;
using scenario::RunGame;

// The -1 defaults match the fallbacks passed to the getters in ReadProfile, so a missing file and
// a missing value look the same.
struct Profile {
    int64_t coin = -1, level = -1, exp = -1, revision = -1;
    int keys = 0;
    // Leaves out revision and keys: the restart test lets the revision rise and checks the key
    // count by itself.
    bool operator==(const Profile& o) const { return coin == o.coin && level == o.level && exp == o.exp; }
};

std::ostream& operator<<(std::ostream& os, const Profile& p) {
    return os << "(coin " << p.coin << ", level " << p.level << ", exp " << p.exp << ", revision "
              << p.revision << ", " << p.keys << " keys)";
}

// What the data folder's store holds, read from a copy so the folder stays as the kill left it.
Profile ReadProfile(const fs::path& dataDir) {
    // Without a prefs.json the defaults come back with 0 keys, which tells the restart test that
    // there is nothing to compare with.
    Profile p;
    // The copy lies beside the data folder, not in it. A leftover one is removed first because
    // copy_file fails on an existing target.
    const fs::path copy = dataDir.string() + "-read.json";
    std::error_code ec;
    fs::remove(copy, ec);
    if (!fs::exists(dataDir / "prefs.json")) return p;
    fs::copy_file(dataDir / "prefs.json", copy);
    EXPECT_TRUE(eng::PlayerPrefs::OpenFile(copy));
    p.coin = eng::EncryptedPrefs::GetInt64("Coin", -1);
    p.level = eng::EncryptedPrefs::GetInt64("UserLevel", -1);
    p.exp = eng::EncryptedPrefs::GetInt64("CurrentLevelExp", -1);
    p.revision = eng::EncryptedPrefs::GetInt64("SaveRevision", -1);
    for (const auto& k : UserData::ProfileKeys())
        p.keys += eng::EncryptedPrefs::HasKey(k);
    eng::PlayerPrefs::UseMemory();
    fs::remove(copy, ec);
    return p;
}

// Replacement numbers from a traced run: "replace N file".
struct Write {
    // Counts from 1 across the replacements of all files, the same numbering that RunGame's killAt
    // uses.
    long n;
    std::string file;
    size_t at;  // offset in the output
};
std::vector<Write> Writes(const std::string& output) {
    std::vector<Write> out;
    size_t pos = 0;
    while ((pos = output.find("replace ", pos)) != std::string::npos) {
        // Only a match at the start of a line is a trace line; the same word inside another log
        // message is passed over.
        if (pos == 0 || output[pos - 1] == '\n') {
            // Takes the rest of the line after the 8 characters of "replace ": for "replace 12
            // prefs.json" that is "12 prefs.json", read as n = 12 and the file name.
            std::istringstream line(output.substr(pos + 8, output.find('\n', pos) - pos - 8));
            Write w;
            line >> w.n >> w.file;
            w.at = pos;
            out.push_back(w);
        }
        pos += 8;
    }
    return out;
}

// The parameter is true for offline runs. Each test gets an empty root folder, in which the runs
// keep their data folders and logs.
class KillRestart : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        // Process id and mode in the name keep test processes running side by side out of each
        // other's folders.
        root = fs::temp_directory_path() /
               ("mellow-kill-" + std::to_string(::getpid()) + (GetParam() ? "-off" : "-on"));
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    // Autoplay runs get 75 seconds to reach a game over, plain restarts only 2. The fixed seed
    // lets a killed run repeat the traced one, so that a write number found in the trace means the
    // same write there.
    std::vector<std::string> Args(const fs::path& dir, bool autoplay) const {
        std::vector<std::string> a = {"--headless", "--seconds", autoplay ? "75" : "2",
                                      "--seed",     "7",         "--data-dir",
                                      dir.string(), "--log",     "debug"};
        if (autoplay) a.push_back("--autoplay");
        if (GetParam()) a.push_back("--offline");
        return a;
    }
    fs::path root;
    eng::Engine engine{eng::EngineConfig{}};  // reads the stores the runs leave
};

// One traced run supplies the write numbers. Then, for each chosen point, a fresh folder is played
// up to the kill, read, started again without autoplay and read once more.
TEST_P(KillRestart, ARestartKeepsTheLastCompletedWrite) {
    const bool offline = GetParam();
    // A full run, traced, to find the writes worth a kill.
    const GameRun trace = RunGame(Args(root / "trace", true), 0, root / "trace.log");
    ASSERT_EQ(trace.exitCode, 0) << trace.output.substr(0, 2000);
    const auto writes = Writes(trace.output);
    const size_t payout = trace.output.find("nAllGold = ");
    ASSERT_NE(payout, std::string::npos) << "the traced run never reached a game over";
    // Gives the number of the first replacement of the file logged after the offset, or 0 if there
    // is none; real numbers start at 1.
    auto firstAfter = [&](size_t at, const std::string& file) -> long {
        for (const auto& w : writes)
            if (w.at > at && w.file == file) return w.n;
        return 0;
    };
    // Offline runs don't wait for this log line: the search for the creation write starts at
    // offset 0 instead.
    const size_t created = offline ? 0 : trace.output.find("OnSavedGame status ");
    ASSERT_NE(created, std::string::npos);
    const long creation = firstAfter(created, "prefs.json");
    const long payoutWrite = firstAfter(payout, "prefs.json");
    struct Point {
        const char* name;
        long n;
    };
    // A kill at n comes before replacement n, so the folder holds the writes up to n - 1. At 1
    // nothing has been replaced yet.
    std::vector<Point> points = {
        {"the first write", 1},
        {"inside player creation", creation},
        {"the payout of experience, level and coins", payoutWrite},
    };
    if (!offline) {
        // Write n sits at index n - 1 of the list. The search starts from that prefs.json write,
        // so the kill falls after the local save but before mellowcrumb.json is replaced.
        points.push_back({"between the new player and its upload",
                          firstAfter(writes[size_t(creation - 1)].at, "mellowcrumb.json")});
        points.push_back({"between the payout and its upload",
                          firstAfter(writes[size_t(payoutWrite - 1)].at, "mellowcrumb.json")});
        // One number further on, the replacement of mellowcrumb.json itself has completed.
        points.push_back({"after the upload of the payout",
                          firstAfter(writes[size_t(payoutWrite - 1)].at, "mellowcrumb.json") + 1});
    }

    for (const auto& p : points) {
        SCOPED_TRACE(std::string(p.name) + " (write " + std::to_string(p.n) + ")");
        // A 0 would also make RunGame run without a kill.
        ASSERT_GT(p.n, 0);
        const fs::path dir = root / ("kill-" + std::to_string(p.n));
        const GameRun killed = RunGame(Args(dir, true), p.n, root / "killed.log");
        // Exit code 86 shows that the run got as far as the kill; a run that finished earlier
        // would return something else. The message shows the last 2000 characters, where the run
        // stopped.
        ASSERT_EQ(killed.exitCode, 86)
            << killed.output.substr(killed.output.size() > 2000 ? killed.output.size() - 2000 : 0);
        const Profile lastWrite = ReadProfile(dir);

        const GameRun again = RunGame(Args(dir, false), 0, root / "again.log");
        ASSERT_EQ(again.exitCode, 0) << again.output.substr(0, 2000);
        const Profile after = ReadProfile(dir);
        // Holds for every kill point: even if the kill left no profile or a partial one, the
        // restart must end with all 15 keys.
        EXPECT_EQ(after.keys, 15) << after;
        // Only a whole profile has values that the restart must keep.
        if (lastWrite.keys == 15) {
            EXPECT_EQ(after, lastWrite) << "killed with " << lastWrite << ", restarted with " << after;
            EXPECT_GE(after.revision, lastWrite.revision);
        }
        EXPECT_EQ(again.output.find("Saved active deck"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, KillRestart, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Offline" : "Online"; });

// A data folder that cannot be read stops the game before anything is written.
TEST(KillRestartStartUp, AnUnreadableStoreStopsTheGameWithAMessage) {
    const fs::path dir = fs::temp_directory_path() / ("mellow-unreadable-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    // A directory in place of the file exists but can't be read as one, whatever rights the test
    // runs with.
    fs::create_directories(dir / "prefs.json");
    // The log goes beside the folder, so that the entry count below sees only what the game left.
    const GameRun r =
        RunGame({"--headless", "--seconds", "1", "--data-dir", dir.string()}, 0, dir.string() + ".log");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("cannot read " + (dir / "prefs.json").string()), std::string::npos) << r.output;
    EXPECT_TRUE(fs::is_directory(dir / "prefs.json"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    fs::remove_all(dir);
    fs::remove(dir.string() + ".log");
}

// A player at level 2 with the level-2 reward (200 gold) unclaimed, killed right after the claim's write:
// the restart hands the owed gold out once, and a further restart gives nothing more.
TEST(KillRestartClaim, OwedItemsComeOutOnceAfterAKillRightAfterTheClaim) {
    eng::Engine engine{eng::EngineConfig{}};
    const fs::path root = fs::temp_directory_path() / ("mellow-claim-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    // With main false no scene is given and the game takes its usual start, which the base run
    // needs to create the player.
    auto args = [](const fs::path& dir, bool autoplay, const char* seconds, bool main = true) {
        std::vector<std::string> a = {"--headless", "--offline",  "--seconds",  seconds, "--seed",
                                      "3",          "--data-dir", dir.string(), "--log", "debug"};
        if (main) {
            a.push_back("--scene");
            a.push_back("Main");
        }
        if (autoplay) a.push_back("--autoplay");
        return a;
    };
    // The prepared state: a new player made by the game, then raised to level 2 with the tutorial done.
    const fs::path base = root / "base";
    ASSERT_EQ(RunGame(args(base, false, "3", false), 0, root / "base.log").exitCode, 0);
    ASSERT_EQ(ReadProfile(base).keys, 15);
    // Opens the real file, not a copy, because these changes are the starting state of the later
    // runs.
    ASSERT_TRUE(eng::PlayerPrefs::OpenFile(base / "prefs.json"));
    UserData::set_UserLevel(2);
    UserData::set_CurrentLevelExp(0);
    TutorialClass tutorial = UserData::Tutorial();
    tutorial.Skip();
    UserData::set_Tutorial(tutorial);
    eng::PlayerPrefs::UseMemory();
    const int64_t start = ReadProfile(base).coin;
    // The traced and the killed run start from identical copies, so their write numbers agree.
    auto copyOf = [&](const char* name) {
        const fs::path dir = root / name;
        fs::create_directories(dir);
        fs::copy_file(base / "prefs.json", dir / "prefs.json");
        return dir;
    };

    // A traced run finds the claim's write: the last one before its log line.
    const GameRun trace = RunGame(args(copyOf("trace"), true, "8"), 0, root / "trace.log");
    ASSERT_EQ(trace.exitCode, 0) << trace.output.substr(0, 2000);
    const size_t claim = trace.output.find("Claim UserReward_2 2");
    ASSERT_NE(claim, std::string::npos) << "the autoplay never claimed the level-2 row";
    long claimWrite = 0;
    // No early exit: later matches overwrite earlier ones until the last prefs.json write before
    // the claim's log line remains.
    for (const auto& w : Writes(trace.output))
        if (w.at < claim && w.file == "prefs.json") claimWrite = w.n;
    ASSERT_GT(claimWrite, 0);

    const fs::path dir = copyOf("killed");
    // The kill comes before the given write, so + 1 lets the claim's own write complete: for a
    // claim at 5, the run ends before 6.
    const GameRun killed = RunGame(args(dir, true, "8"), claimWrite + 1, root / "killed.log");
    ASSERT_EQ(killed.exitCode, 86) << killed.output.substr(0, 2000);
    // Reads a copy, as ReadProfile does, and returns the number of owed items, the coins and the
    // number of claimed levels, in that order.
    auto owedAndCoins = [&] {
        const fs::path copy = root / "read.json";
        std::error_code ec;
        fs::remove(copy, ec);
        fs::copy_file(dir / "prefs.json", copy);
        EXPECT_TRUE(eng::PlayerPrefs::OpenFile(copy));
        const size_t owed = UserData::OwedReward().listItem.size();
        const int64_t coins = UserData::Coin();
        const size_t claimed = UserData::UserReward().listGetUserReward.size();
        eng::PlayerPrefs::UseMemory();
        return std::tuple{owed, coins, claimed};
    };
    EXPECT_EQ(owedAndCoins(), std::tuple(size_t{1}, start, size_t{1}));  // claimed and owed, not yet paid

    // The first restart pays the 200 and empties the owed list; the second must find the same
    // three numbers, or the gold was paid twice.
    for (int restart = 0; restart < 2; ++restart) {
        SCOPED_TRACE("restart " + std::to_string(restart + 1));
        const GameRun again = RunGame(args(dir, false, "3"), 0, root / "again.log");
        ASSERT_EQ(again.exitCode, 0) << again.output.substr(0, 2000);
        EXPECT_EQ(owedAndCoins(), std::tuple(size_t{0}, start + 200, size_t{1}));
    }
    fs::remove_all(root);
}

}  // namespace
