#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class SavedGameStatus { Success, AuthenticationError, BadInputError, InternalError, TimeoutError };
std::string_view ToString(SavedGameStatus s);

// Where an open reads the slot from.
enum class SavedGameSource { ReadCacheOrNetwork, ReadNetworkOnly };
// How an open settles versions of one slot written from different places.
enum class SavedGameConflictPolicy { UseLongestPlayedTime };

// A slot as the service reports it. `revision` is the version the open saw; a commit made on an older
// revision than the slot's becomes a conflicting version, settled by the next open.
struct SavedGameMetadata {
    std::string filename;
    std::string description;
    double totalTimePlayed = 0;    // seconds
    int64_t lastModifiedTime = 0;  // milliseconds since the epoch
    uint64_t revision = 0;
    bool isOpen = false;
    bool empty() const { return revision == 0; }
};

struct SavedGameUpdate {
    std::optional<double> playedTime;  // seconds; the slot keeps its old one when absent
    std::optional<std::string> description;
};

// The phone platform's games service as the game uses it. Every completion is delivered on the main thread
// on a later frame, never inside the call; wrap member callbacks in eng::Guarded (ServiceQueue.h).
class GamesService {
  public:
    using Done = std::function<void(bool success)>;
    using Opened = std::function<void(SavedGameStatus, const SavedGameMetadata&)>;
    using Read = std::function<void(SavedGameStatus, const std::vector<uint8_t>&)>;
    using Written = std::function<void(SavedGameStatus, const SavedGameMetadata&)>;
    using Deleted = std::function<void(SavedGameStatus)>;

    virtual ~GamesService() = default;
    // The service of the running engine.
    static GamesService& Instance();

    virtual void SignIn(Done done) = 0;
    virtual bool isSignedIn() const = 0;

    // Achievements: the unlock state is known at once; a progress of 100 unlocks.
    virtual bool IsAchievementUnlocked(const std::string& id) const = 0;
    virtual void ReportAchievementProgress(const std::string& id, double percent, Done done) = 0;
    virtual void ShowAchievements() = 0;

    // Leaderboards keep each board's best score.
    virtual void ReportScore(const std::string& board, int64_t score, Done done) = 0;
    virtual void ShowLeaderboard(const std::string& board) = 0;
    virtual void ShowAllLeaderboards() = 0;
    // The name a board's screen shows the player; a real service has it from its own configuration.
    virtual void SetLeaderboardTitle(const std::string& board, const std::string& title) {}

    // Saved games. An open of a name that has never been written succeeds with an empty slot (revision 0)
    // whose read gives no bytes.
    virtual void OpenSavedGame(const std::string& name, SavedGameSource source,
                               SavedGameConflictPolicy policy, Opened done) = 0;
    virtual void ReadSavedGame(const SavedGameMetadata& slot, Read done) = 0;
    virtual void CommitSavedGame(const SavedGameMetadata& slot, const SavedGameUpdate& update,
                                 std::vector<uint8_t> data, Written done) = 0;
    virtual void DeleteSavedGame(const SavedGameMetadata& slot, Deleted done = {}) = 0;
    // Keeps a copy of the named slot as it is now, beside it, before the game writes over a body it could
    // not use. Answers at once: where the copy is, or nullopt when none could be made (logged).
    virtual std::optional<std::string> KeepSavedGameCopy(const std::string& name) = 0;
};

}  // namespace eng
