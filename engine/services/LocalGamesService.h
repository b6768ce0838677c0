#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/GamesService.h"

namespace eng {

class ServiceQueue;
class ServiceOverlays;

// The games service kept on this machine: achievements, best scores and saved games as files under `dir`
// (memory only when `dir` is empty). Tests script its failures.
class LocalGamesService : public GamesService {
  public:
    LocalGamesService(std::filesystem::path dir, ServiceQueue& queue, ServiceOverlays& overlays);

    void SignIn(Done done) override;
    bool isSignedIn() const override { return signedIn_; }
    bool IsAchievementUnlocked(const std::string& id) const override;
    void ReportAchievementProgress(const std::string& id, double percent, Done done) override;
    void ShowAchievements() override;
    void ReportScore(const std::string& board, int64_t score, Done done) override;
    void ShowLeaderboard(const std::string& board) override;
    void ShowAllLeaderboards() override;
    void SetLeaderboardTitle(const std::string& board, const std::string& title) override;
    // The board's title where one was given, else its id.
    std::string LeaderboardTitle(const std::string& board) const;
    void OpenSavedGame(const std::string& name, SavedGameSource source, SavedGameConflictPolicy policy,
                       Opened done) override;
    void ReadSavedGame(const SavedGameMetadata& slot, Read done) override;
    void CommitSavedGame(const SavedGameMetadata& slot, const SavedGameUpdate& update,
                         std::vector<uint8_t> data, Written done) override;
    void DeleteSavedGame(const SavedGameMetadata& slot, Deleted done) override;
    // The copy is <slot file>.bad-<UTC time>, a slot file of its own.
    std::optional<std::string> KeepSavedGameCopy(const std::string& name) override;

    // Scripting for tests.
    void set_signInFails(bool fails) { signInFails_ = fails; }
    // Every read answers this status until cleared.
    void set_readFailure(std::optional<SavedGameStatus> status) { readFailure_ = status; }
    // A version of the slot written elsewhere (another phone), to be settled by the next open.
    void AddConflictingVersion(const std::string& name, std::vector<uint8_t> data, double playedTime,
                               const std::string& description = "");
    std::optional<int64_t> BestScore(const std::string& board) const;
    // What the last screen shown was ("achievements", "leaderboard <id>", "leaderboards"); empty if none.
    const std::string& lastScreen() const { return lastScreen_; }
    static bool ValidSlotName(const std::string& name);

  private:
    struct Version {
        uint64_t revision = 0;
        double playedTime = 0;
        std::string description;
        int64_t modified = 0;
        std::vector<uint8_t> data;
    };
    struct Slot {
        std::vector<Version> versions;  // more than one: unsettled conflict
        uint64_t nextRevision = 1;
        bool unreadable = false;  // the file is there but cannot be read: nothing may replace it
    };
    std::filesystem::path SlotFile(const std::string& name) const;
    Slot LoadSlot(const std::string& name);
    // False when the file could not be written (logged); the old file is then untouched.
    bool StoreSlot(const std::string& name, const Slot& slot);
    void LoadAchievements();
    void LoadScores();
    void SaveAchievements();
    void SaveScores();
    std::optional<SavedGameStatus> CheckSlot(const SavedGameMetadata& slot) const;

    std::filesystem::path dir_;
    ServiceQueue& queue_;
    ServiceOverlays& overlays_;
    bool signedIn_ = false;
    bool signInFails_ = false;
    std::optional<SavedGameStatus> readFailure_;
    std::map<std::string, double> achievements_;  // id -> progress percent
    std::map<std::string, int64_t> scores_;
    std::map<std::string, std::string> titles_;
    std::map<std::string, Slot> memorySlots_;  // when dir_ is empty
    std::vector<Slot> memoryCopies_;
    std::string lastScreen_;
};

}  // namespace eng
