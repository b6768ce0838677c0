/*
 * Drives the local saved-game, achievement and score service through its callbacks and compares
 * the answers with what is in memory and on disk. Games wraps the asynchronous calls in helpers
 * that issue the call, step one frame and return the answer, so the tests read as straight
 * sequences. The metadata from Open is the handle that Read and Commit take, so a slot is opened
 * before it is read or written. Two tests also build another service over the same folder to see
 * what it makes of the files there.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include <fstream>
#include <string>

#include "engine/services/LocalGamesService.h"
#include "engine/services/ServicesModule.h"
#include "engine/test/Harness.h"

namespace {

using eng::SavedGameMetadata;
using eng::SavedGameStatus;

std::vector<uint8_t> Bytes(const std::string& s) {
    return {s.begin(), s.end()};
}
std::string Text(const std::vector<uint8_t>& b) {
    return {b.begin(), b.end()};
}

struct Games {
    // Members are initialised in this order, so the harness is up before the service is looked up
    // on the next line.
    eng::test::Harness h;
    eng::LocalGamesService& games = eng::ServicesModule::Get().localGames();

    bool SignIn() {
        // Empty means no answer yet, which a plain bool could not tell apart from a refused
        // sign-in. The callback writes to this local by reference, so the answer has to arrive
        // before the function returns.
        std::optional<bool> result;
        games.SignIn([&](bool ok) { result = ok; });
        EXPECT_FALSE(result.has_value()) << "delivered inside the call";
        h.Step();
        EXPECT_TRUE(result.has_value());
        return result.value_or(false);
    }
    std::pair<SavedGameStatus, SavedGameMetadata> Open(const std::string& name = "mellowcrumb") {
        std::optional<std::pair<SavedGameStatus, SavedGameMetadata>> r;
        games.OpenSavedGame(name, eng::SavedGameSource::ReadCacheOrNetwork,
                            eng::SavedGameConflictPolicy::UseLongestPlayedTime,
                            [&](SavedGameStatus s, const SavedGameMetadata& m) { r.emplace(s, m); });
        EXPECT_FALSE(r.has_value()) << "delivered inside the call";
        h.Step();
        EXPECT_TRUE(r.has_value());
        // If no answer came, the expectation above has already failed, and the fallback lets the
        // test carry on instead of reading an empty optional.
        return r.value_or(std::pair{SavedGameStatus::InternalError, SavedGameMetadata{}});
    }
    std::pair<SavedGameStatus, std::string> Read(const SavedGameMetadata& m) {
        std::optional<std::pair<SavedGameStatus, std::string>> r;
        games.ReadSavedGame(m,
                            [&](SavedGameStatus s, const std::vector<uint8_t>& b) { r.emplace(s, Text(b)); });
        EXPECT_FALSE(r.has_value());
        h.Step();
        return r.value_or(std::pair{SavedGameStatus::InternalError, std::string{}});
    }
    // Returns the status alone and drops the metadata from the callback, so a caller that wants
    // the new state has to open the slot again. The played time is what decides between
    // conflicting versions.
    SavedGameStatus Commit(const SavedGameMetadata& m, const std::string& body, double played) {
        std::optional<SavedGameStatus> r;
        games.CommitSavedGame(m, {played, "Saved game at noon"}, Bytes(body),
                              [&](SavedGameStatus s, const SavedGameMetadata&) { r = s; });
        EXPECT_FALSE(r.has_value());
        h.Step();
        return r.value_or(SavedGameStatus::InternalError);
    }
    std::string ReadBack(const std::string& name = "mellowcrumb") {
        auto [s, m] = Open(name);
        EXPECT_EQ(s, SavedGameStatus::Success);
        return Read(m).second;
    }
};

TEST(GamesService, SavedGameRoundTripKeepsLongestPlayedTime) {
    Games g;
    ASSERT_TRUE(g.SignIn());

    auto [status, empty] = g.Open();
    ASSERT_EQ(status, SavedGameStatus::Success);
    EXPECT_TRUE(empty.empty());
    // A slot that was never saved reads as a success with no bytes, not as an error.
    EXPECT_EQ(g.Read(empty), std::pair(SavedGameStatus::Success, std::string{}));
    ASSERT_EQ(g.Commit(empty, "first", 10), SavedGameStatus::Success);
    EXPECT_EQ(g.ReadBack(), "first");

    // Another phone's version with more play wins; one with less loses.
    g.games.AddConflictingVersion("mellowcrumb", Bytes("elsewhere"), 50);
    g.games.AddConflictingVersion("mellowcrumb", Bytes("older"), 5);
    // The slot has been given played times of 10, 50 and 5, so this open settles on 50 and the
    // read gives "elsewhere".
    auto [s2, meta] = g.Open();
    EXPECT_EQ(meta.totalTimePlayed, 50);
    EXPECT_EQ(g.Read(meta).second, "elsewhere");

    // Two uploads opened on the same revision: the longer played time wins whatever lands last.
    auto a = g.Open().second;
    auto b = g.Open().second;
    ASSERT_EQ(g.Commit(a, "long", 120), SavedGameStatus::Success);
    // b was opened before a was committed, so it rests on an outdated revision. The commit still
    // reports Success, yet 80 loses to 120 and the slot keeps "long".
    ASSERT_EQ(g.Commit(b, "short", 80), SavedGameStatus::Success);
    EXPECT_EQ(g.ReadBack(), "long");

    // The files outlive the service.
    eng::ServiceQueue queue;
    eng::ServiceOverlays overlays;
    eng::LocalGamesService again(g.h.dataDir() / "services", queue, overlays);
    // This service has a queue of its own that the harness does not step, so its answers wait
    // until Deliver is called by hand.
    again.SignIn({});
    queue.Deliver();
    std::string body;
    again.OpenSavedGame("mellowcrumb", {}, {}, [&](SavedGameStatus, const SavedGameMetadata& m) {
        again.ReadSavedGame(m, [&](SavedGameStatus, const std::vector<uint8_t>& b) { body = Text(b); });
    });
    // The read is issued from inside the open's callback, so its answer needs a second delivery
    // after the one that answers the open.
    queue.Deliver();
    queue.Deliver();
    EXPECT_EQ(body, "long");

    // Delete empties the slot.
    std::optional<SavedGameStatus> deleted;
    g.games.DeleteSavedGame(g.Open().second, [&](SavedGameStatus s) { deleted = s; });
    g.h.Step();
    EXPECT_EQ(deleted, SavedGameStatus::Success);
    EXPECT_TRUE(g.Open().second.empty());
}

TEST(GamesService, ScriptedFailures) {
    Games g;
    g.games.set_signInFails(true);
    EXPECT_FALSE(g.SignIn());
    EXPECT_EQ(g.Open().first, SavedGameStatus::AuthenticationError);

    g.games.set_signInFails(false);
    ASSERT_TRUE(g.SignIn());
    auto [s, m] = g.Open();
    ASSERT_EQ(g.Commit(m, "kept", 1), SavedGameStatus::Success);
    g.games.set_readFailure(SavedGameStatus::TimeoutError);
    EXPECT_EQ(g.Read(g.Open().second).first, SavedGameStatus::TimeoutError);
    // Clearing the scripted failure brings the earlier bytes back, since only the read was made to
    // fail and the slot itself was not touched.
    g.games.set_readFailure(std::nullopt);
    EXPECT_EQ(g.ReadBack(), "kept");

    // A name that would leave the folder is refused.
    EXPECT_EQ(g.Open("../prefs").first, SavedGameStatus::BadInputError);
}

TEST(GamesService, AchievementsAndScores) {
    Games g;
    std::optional<bool> done;
    g.games.ReportAchievementProgress("score100", 100, [&](bool ok) { done = ok; });
    g.h.Step();
    // done starts out empty, and an empty optional does not equal false, so this also proves that
    // the callback ran.
    EXPECT_EQ(done, false) << "not signed in";
    ASSERT_TRUE(g.SignIn());
    g.games.ReportAchievementProgress("score100", 100, [&](bool ok) { done = ok; });
    EXPECT_FALSE(g.games.IsAchievementUnlocked("score200"));
    g.h.Step();
    EXPECT_EQ(done, true);
    EXPECT_TRUE(g.games.IsAchievementUnlocked("score100"));
    g.games.ReportScore("total", 230, {});
    g.games.ReportScore("total", 120, {});
    // The lower score of 120 does not replace 230. No frame is stepped first, so a reported score
    // has to be readable at once.
    EXPECT_EQ(g.games.BestScore("total"), 230);
}

TEST(GamesService, CorruptFilesAreSetAsideAndStartEmpty) {
    Games g;
    auto dir = g.h.dataDir() / "services";
    std::filesystem::create_directories(dir / "saves");
    // This text breaks off inside a token and does not parse. The achievements file below is valid
    // JSON but an array, so both kinds of damage are covered.
    std::ofstream(dir / "saves" / "mellowcrumb.json") << "{\"versions\": [tor";
    std::ofstream(dir / "achievements.json") << "[1, 2]";
    ASSERT_TRUE(g.SignIn());
    EXPECT_TRUE(g.Open().second.empty());

    eng::ServiceQueue queue;
    eng::ServiceOverlays overlays;
    eng::LocalGamesService fresh(dir, queue, overlays);
    EXPECT_FALSE(fresh.IsAchievementUnlocked("score100"));

    int bad = 0;
    // The comparison adds 1 for each file name that contains the marker. The walk is recursive
    // because one of the two files lies in the saves subfolder.
    for (auto& e : std::filesystem::recursive_directory_iterator(dir))
        bad += e.path().filename().string().find(".json.bad-") != std::string::npos;
    EXPECT_EQ(bad, 2);
    EXPECT_EQ(g.h.CountLog("starting empty"), 2);
    EXPECT_FALSE(std::filesystem::exists(dir / "achievements.json"));
}

}  // namespace

namespace {

// A full disk, for this process only: writes to regular files past `bytes` fail with EFBIG.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        // Writing past the limit raises SIGXFSZ, whose default action ends the process. With the
        // signal ignored, the write returns an error that the service can report.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit now = old_;
        // Only the soft limit is lowered. An ordinary process may raise that again up to the hard
        // limit, but could not raise a lowered hard limit.
        now.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &now);
    }
    // The limit is lifted before the signal handler comes back, so the low limit and the default
    // action are never in force together.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

  private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

}  // namespace

// A slot that cannot be written or read is reported as a failure, never as a save, and the file the slot
// had is left as it was for the next try.
TEST(GamesService, SlotWriteAndReadFailuresAreReported) {
    Games g;
    ASSERT_TRUE(g.SignIn());
    ASSERT_EQ(g.Commit(g.Open().second, "kept", 10), SavedGameStatus::Success);
    const auto file = g.h.dataDir() / "services" / "saves" / "mellowcrumb.json";
    ASSERT_TRUE(std::filesystem::exists(file));
    {
        // The 4096-byte body cannot fit in 16 bytes. The limit holds for every file the process
        // writes, so the block ends it before the slot is read back.
        FileSizeLimit full(16);
        EXPECT_EQ(g.Commit(g.Open().second, std::string(4096, 'x'), 20), SavedGameStatus::InternalError);
    }
    EXPECT_EQ(g.ReadBack(), "kept");
    // A directory with something in it now occupies the slot's .tmp path, so it can be neither
    // opened for writing nor removed as a plain file.
    std::filesystem::create_directories(file.string() + ".tmp/blocker");
    EXPECT_EQ(g.Commit(g.Open().second, "blocked", 30), SavedGameStatus::InternalError);
    std::filesystem::remove_all(file.string() + ".tmp");
    EXPECT_EQ(g.Commit(g.Open().second, "retried", 40), SavedGameStatus::Success);
    EXPECT_EQ(g.ReadBack(), "retried");

    // A slot that is there but cannot be read is neither read as empty nor replaced.
    std::filesystem::rename(file, file.string() + ".real");
    std::filesystem::create_directories(file);
    auto [status, meta] = g.Open();
    EXPECT_EQ(status, SavedGameStatus::InternalError);
    EXPECT_TRUE(std::filesystem::is_directory(file));
}
