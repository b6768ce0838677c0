#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/services/GamesService.h"

class UserDataClass;

// The cloud copy of the saved state: one saved game whose body is the mirror as JSON. Uploads run one at a
// time; a save asked for while one runs is folded into one more upload after it, which takes the mirror as it
// is when its slot opens, so the newest state always lands last.
class UserDataCloud : public eng::Component {
  public:
    // Lives on the saved state's object, so it survives scene loads like it.
    static UserDataCloud* Instance();

    static void SaveToCloud(const std::string& a_FileName);
    static void LoadFromCloud();
    static void DeleteGameData(const std::string& filename);

    // Checks a body read from the cloud; the reason it is refused, or nullopt for a body that can be
    // restored. A body is refused when it is over kMaxBodyBytes, is not a saved game, lacks one of the
    // player's core values, holds a text over its limit or that does not decipher, or a value outside
    // the tables (balances 0..UserData::kMaxBalance, levels below 1, stage names, start turns, characters),
    // or a revision past UserData::kMaxRevision. A level past today's top (the player's, or a character's
    // MaxLV) is brought down to it in `out`, with a warning.
    static std::optional<std::string> CheckBody(const std::vector<uint8_t>& bytes, UserDataClass& out);
    static constexpr size_t kMaxBodyBytes = 1 << 20;
    static constexpr size_t kMaxStoredText = 256 << 10;
    static constexpr size_t kMaxIdText = 64;
    // Seconds (over 30,000 years): a played time read from a slot or the store is bounded to this.
    static constexpr double kMaxPlayedTime = 1e12;

    bool uploading() const { return uploading_; }
    // Runs `done` once a body taken after this call (so holding every change made until now) has been
    // committed to the slot. Never inside the call.
    void WhenCommitted(std::function<void()> done);
    bool reading() const { return reading_ || readPending_; }
    // Play time summed over every run of this installation (seconds), as sent with each commit.
    double PlayedTime();

  private:
    void StartUpload();
    void FinishUpload();
    void OnSavedGameOpenedToSave(eng::SavedGameStatus status, const eng::SavedGameMetadata& slot);
    void OnSavedGameWritten(eng::SavedGameStatus status, const eng::SavedGameMetadata& slot);
    void StartRead();
    void OnSavedGameOpenedToRead(eng::SavedGameStatus status, const eng::SavedGameMetadata& slot);
    void OnSavedGameDataRead(eng::SavedGameStatus status, const std::vector<uint8_t>& bytes);
    void FinishRead();
    void KeepPlayedTime(double total);

    // Why no upload may go to the slot in this run; none while uploads go.
    std::optional<std::string> uploadsHeld_;
    bool uploading_ = false;
    bool reading_ = false;
    bool readPending_ = false;
    // Slot names whose save was asked for while another ran; each gets one upload.
    std::vector<std::string> pending_;
    std::string uploadName_;
    bool playedLoaded_ = false;
    double playedBase_ = 0;
    double playedSince_ = 0;
    uint64_t bodiesTaken_ = 0;
    uint64_t uploadBody_ = 0;
    struct Waiter {
        uint64_t after;
        std::function<void()> done;
    };
    std::vector<Waiter> waiters_;
};
