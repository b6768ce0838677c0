// A long autoplay run from a player past the tutorial: every box a game wins is opened before the next turn,
// the main screen's claimable rows are claimed and their boxes opened, and the saved balances are the start
// plus what the log says was paid out, charged and granted.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "save/UserData.h"
#include "tests/scenario/GameRun.h"

namespace fs = std::filesystem;

namespace {

struct Balances {
    int64_t coins = 0, jellybeans = 0;
};

// Reads the balances from a copy placed beside the data directory, so opening it as the live
// preferences cannot alter the game's own file. Any old copy is removed first because copy_file
// fails on an existing target, and preferences go back to memory before the copy is deleted.
Balances Stored(const fs::path& dir) {
    const fs::path copy = dir.string() + "-read.json";
    std::error_code ec;
    fs::remove(copy, ec);
    fs::copy_file(dir / "prefs.json", copy);
    EXPECT_TRUE(eng::PlayerPrefs::OpenFile(copy));
    Balances b{UserData::Coin(), UserData::JellyBean()};
    eng::PlayerPrefs::UseMemory();
    fs::remove(copy, ec);
    return b;
}

// Reads an optional sign and the digits after it, starting exactly at the given offset: "coins
// +120" at 6 gives 120. With no digit there, std::stoll throws and the test fails.
int64_t Number(const std::string& text, size_t at) {
    size_t end = at;
    if (end < text.size() && (text[end] == '+' || text[end] == '-')) ++end;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])))
        ++end;
    return std::stoll(text.substr(at, end - at));
}

// What the log says moved: "Grant ...: coins +N, jellybeans -M, ..." and "Pay ...: coins -N" lines, and the
// game-end payouts "nAllGold = N" with their coin-queen bonus.
struct Ledger {
    // Net signed change, not a balance: charges are negative and are added like the rest.
    Balances delta;
    int boxes = 0, claims = 0, lines = 0;
};

// Goes through the log once, line by line, summing signed amounts. A payout line is finished with
// before the grant check, so it is never counted twice.
Ledger Read(const std::string& log) {
    Ledger l;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) {
        if (line.find("Claim UserReward_") != std::string::npos ||
            line.find("Claim TotalReward_") != std::string::npos)
            ++l.claims;
        if (size_t at = line.find("nAllGold = "); at != std::string::npos) {
            // 11 is the length of "nAllGold = ", and 17 below that of "nCoinQueenGold = "; a
            // changed log text needs both the search string and the offset changed.
            l.delta.coins += Number(line, at + 11);
            if (size_t q = line.find("nCoinQueenGold = "); q != std::string::npos)
                l.delta.coins += Number(line, q + 17);
            continue;
        }
        size_t start = line.find("Grant ");
        if (start == std::string::npos) start = line.find("Pay ");
        if (start == std::string::npos) continue;
        ++l.lines;
        // Comparing the match with start accepts the prefix only where the entry begins, not later
        // in the line.
        if (line.find("Grant ingame_", start) == start || line.find("Grant shop_", start) == start) ++l.boxes;
        const size_t colon = line.find(": ", start);
        if (colon == std::string::npos) continue;
        // Splits the part after the colon at commas: "coins +50, jellybeans -3" adds 50 coins and
        // takes 3 jellybeans. Other items match neither prefix and are passed over.
        std::istringstream parts(line.substr(colon + 2));
        for (std::string part; std::getline(parts, part, ',');) {
            part.erase(0, part.find_first_not_of(' '));
            if (part.rfind("coins ", 0) == 0) l.delta.coins += Number(part, 6);
            if (part.rfind("jellybeans ", 0) == 0) l.delta.jellybeans += Number(part, 11);
        }
    }
    return l;
}

// The leading space keeps a key from matching the tail of a longer one, but also means the first
// word of the summary cannot be looked up. For " games=3 boxes=5", "games" gives "3". A missing
// key gives an empty string.
std::string Word(const std::string& summary, const std::string& key) {
    const size_t at = summary.find(" " + key + "=");
    if (at == std::string::npos) return "";
    const size_t from = at + key.size() + 2;
    return summary.substr(from, summary.find_first_of(" \n", from) - from);
}

TEST(Balance, SavedBalancesAreTheStartPlusEveryLoggedMovement) {
    eng::Engine engine{eng::EngineConfig{}};
    // The process id keeps test processes running at the same time out of each other's directory.
    const fs::path root = fs::temp_directory_path() / ("mellow-balance-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    const fs::path dir = root / "data";
    // A new player, then past the tutorial at level 1 with experience worth two levels pending.
    ASSERT_EQ(scenario::RunGame({"--headless", "--offline", "--seconds", "3", "--data-dir", dir.string()}, 0,
                                root / "new.log")
                  .exitCode,
              0);
    // This opens the real file, not a copy, because the edits below must be there when the second
    // run starts.
    ASSERT_TRUE(eng::PlayerPrefs::OpenFile(dir / "prefs.json"));
    TutorialClass tutorial = UserData::Tutorial();
    tutorial.Skip();
    UserData::set_Tutorial(tutorial);
    UserData::set_CurrentLevelExp(100);
    eng::PlayerPrefs::UseMemory();
    // Taken after the edits and before the long run, so the ledger has to explain only what that
    // run changed.
    const Balances start = Stored(dir);

    const scenario::GameRun run =
        scenario::RunGame({"--headless", "--offline", "--autoplay", "--scene", "Main", "--seconds", "420",
                           "--seed", "21", "--data-dir", dir.string(), "--log", "debug"},
                          0, root / "run.log");
    ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 2000);
    // The last "scene=" in the output starts the closing summary.
    const std::string summary = run.output.substr(run.output.rfind("scene="));
    const Ledger ledger = Read(run.output);
    const Balances end = Stored(dir);
    EXPECT_GE(std::stoi(Word(summary, "games")), 3) << summary;
    EXPECT_GE(ledger.claims, 2) << summary;
    // The game's own counters must agree with the counts taken independently from its log lines.
    EXPECT_EQ(Word(summary, "claims"), std::to_string(ledger.claims));
    EXPECT_EQ(Word(summary, "boxes"), std::to_string(ledger.boxes)) << "one grant line per box opened";
    EXPECT_GT(ledger.boxes, 0);
    EXPECT_EQ(run.output.find("ignored: a box is already opening"), std::string::npos);
    EXPECT_EQ(end.coins, start.coins + ledger.delta.coins) << summary;
    EXPECT_EQ(end.jellybeans, start.jellybeans + ledger.delta.jellybeans) << summary;
    fs::remove_all(root);
}

}  // namespace
