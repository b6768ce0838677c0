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
#include <vector>

#include "engine/core/Engine.h"
#include "engine/prefs/EncryptedPrefs.h"
#include "engine/prefs/PlayerPrefs.h"
#include "save/UserData.h"

namespace fs = std::filesystem;

namespace {

struct GameRun {
    int exitCode = -1;
    std::string output;  // stderr and stdout together, in order
};

// Runs the game with `args`; `killAt` > 0 ends it before that file replacement.
GameRun RunGame(const std::vector<std::string>& args, long killAt, const fs::path& outFile) {
    pid_t pid = ::fork();
    if (pid == 0) {
        int fd = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, 1);
        ::dup2(fd, 2);
        if (killAt > 0) ::setenv("MELLOW_KILL_AT_WRITE", std::to_string(killAt).c_str(), 1);
        ::setenv("MELLOW_TRACE_WRITES", "1", 1);
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::vector<char*> argv;
        std::string exe = MELLOW_GAME_EXE;
        argv.push_back(exe.data());
        std::vector<std::string> copy = args;
        for (auto& a : copy)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(exe.c_str(), argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    GameRun r;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::ifstream in(outFile);
    std::stringstream ss;
    ss << in.rdbuf();
    r.output = ss.str();
    return r;
}

struct Profile {
    int64_t coin = -1, level = -1, exp = -1, revision = -1;
    int keys = 0;
    bool operator==(const Profile& o) const { return coin == o.coin && level == o.level && exp == o.exp; }
};

std::ostream& operator<<(std::ostream& os, const Profile& p) {
    return os << "(coin " << p.coin << ", level " << p.level << ", exp " << p.exp << ", revision "
              << p.revision << ", " << p.keys << " keys)";
}

// What the data folder's store holds, read from a copy so the folder stays as the kill left it.
Profile ReadProfile(const fs::path& dataDir) {
    Profile p;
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
    long n;
    std::string file;
    size_t at;  // offset in the output
};
std::vector<Write> Writes(const std::string& output) {
    std::vector<Write> out;
    size_t pos = 0;
    while ((pos = output.find("replace ", pos)) != std::string::npos) {
        if (pos == 0 || output[pos - 1] == '\n') {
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

class KillRestart : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        root = fs::temp_directory_path() /
               ("mellow-kill-" + std::to_string(::getpid()) + (GetParam() ? "-off" : "-on"));
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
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

TEST_P(KillRestart, ARestartKeepsTheLastCompletedWrite) {
    const bool offline = GetParam();
    // A full run, traced, to find the writes worth a kill.
    const GameRun trace = RunGame(Args(root / "trace", true), 0, root / "trace.log");
    ASSERT_EQ(trace.exitCode, 0) << trace.output.substr(0, 2000);
    const auto writes = Writes(trace.output);
    const size_t payout = trace.output.find("nAllGold = ");
    ASSERT_NE(payout, std::string::npos) << "the traced run never reached a game over";
    auto firstAfter = [&](size_t at, const std::string& file) -> long {
        for (const auto& w : writes)
            if (w.at > at && w.file == file) return w.n;
        return 0;
    };
    const size_t created = offline ? 0 : trace.output.find("OnSavedGame status ");
    ASSERT_NE(created, std::string::npos);
    const long creation = firstAfter(created, "prefs.json");
    const long payoutWrite = firstAfter(payout, "prefs.json");
    struct Point {
        const char* name;
        long n;
    };
    std::vector<Point> points = {
        {"the first write", 1},
        {"inside player creation", creation},
        {"the payout of experience, level and coins", payoutWrite},
    };
    if (!offline) {
        points.push_back({"between the new player and its upload",
                          firstAfter(writes[size_t(creation - 1)].at, "mellowcrumb.json")});
        points.push_back({"between the payout and its upload",
                          firstAfter(writes[size_t(payoutWrite - 1)].at, "mellowcrumb.json")});
        points.push_back({"after the upload of the payout",
                          firstAfter(writes[size_t(payoutWrite - 1)].at, "mellowcrumb.json") + 1});
    }

    for (const auto& p : points) {
        SCOPED_TRACE(std::string(p.name) + " (write " + std::to_string(p.n) + ")");
        ASSERT_GT(p.n, 0);
        const fs::path dir = root / ("kill-" + std::to_string(p.n));
        const GameRun killed = RunGame(Args(dir, true), p.n, root / "killed.log");
        ASSERT_EQ(killed.exitCode, 86)
            << killed.output.substr(killed.output.size() > 2000 ? killed.output.size() - 2000 : 0);
        const Profile lastWrite = ReadProfile(dir);

        const GameRun again = RunGame(Args(dir, false), 0, root / "again.log");
        ASSERT_EQ(again.exitCode, 0) << again.output.substr(0, 2000);
        const Profile after = ReadProfile(dir);
        EXPECT_EQ(after.keys, 15) << after;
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
    fs::create_directories(dir / "prefs.json");
    const GameRun r =
        RunGame({"--headless", "--seconds", "1", "--data-dir", dir.string()}, 0, dir.string() + ".log");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("cannot read " + (dir / "prefs.json").string()), std::string::npos) << r.output;
    EXPECT_TRUE(fs::is_directory(dir / "prefs.json"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    fs::remove_all(dir);
    fs::remove(dir.string() + ".log");
}

}  // namespace
