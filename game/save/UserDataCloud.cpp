#include "save/UserDataCloud.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <nlohmann/json.hpp>

#include "common/LoginTouchTarget.h"
#include "common/PlayGSSwitch.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/EncryptedPrefs.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/ServiceQueue.h"
#include "save/SaveTables.h"
#include "save/SavedRows.h"
#include "save/UserData.h"

namespace {

// Milliseconds of play summed over the runs of this installation. Not one of the saved values: it only
// keeps the played time sent with each commit growing from save to save.
constexpr const char* kPlayedTimeKey = "PlayedTime";

constexpr auto kSource = eng::SavedGameSource::ReadCacheOrNetwork;
constexpr auto kPolicy = eng::SavedGameConflictPolicy::UseLongestPlayedTime;

// NaN, a negative or a huge time (a hostile slot) would not convert to milliseconds.
double BoundedPlayedTime(double seconds) {
    if (!(seconds > 0)) return 0;
    return std::min(seconds, UserDataCloud::kMaxPlayedTime);
}

std::string NowText() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[64];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &local);
    return buf;
}

}  // namespace

UserDataCloud* UserDataCloud::Instance() {
    eng::GameObject* owner = UserData::Instance()->gameObject();
    if (auto* c = owner->GetComponent<UserDataCloud>()) return c;
    return owner->AddComponent<UserDataCloud>();
}

// --- played time ---

double UserDataCloud::PlayedTime() {
    const double now = eng::Time::unscaledTimeAsDouble();
    if (!playedLoaded_) {
        const auto ms = SaveJson::ParseInt64(eng::PlayerPrefs::GetString(kPlayedTimeKey));
        playedBase_ = ms ? BoundedPlayedTime(static_cast<double>(*ms) / 1000.0) : 0.0;
        playedSince_ = now;
        playedLoaded_ = true;
    }
    return playedBase_ + std::max(0.0, now - playedSince_);
}

void UserDataCloud::KeepPlayedTime(double total) {
    total = BoundedPlayedTime(total);
    if (total <= PlayedTime()) return;
    playedBase_ = total;
    playedSince_ = eng::Time::unscaledTimeAsDouble();
    eng::PlayerPrefs::SetString(kPlayedTimeKey,
                                std::to_string(static_cast<int64_t>(std::ceil(total * 1000.0))));
}

// --- save ---

void UserDataCloud::SaveToCloud(const std::string& a_FileName) {
    if (PlayGSSwitch::isJenkins()) return;
    UserDataCloud* cloud = Instance();
    if (cloud->uploading_ || cloud->reading_) {
        if (std::find(cloud->pending_.begin(), cloud->pending_.end(), a_FileName) == cloud->pending_.end())
            cloud->pending_.push_back(a_FileName);
        return;
    }
    cloud->uploadName_ = a_FileName;
    cloud->StartUpload();
}

void UserDataCloud::StartUpload() {
    uploading_ = true;
    std::optional<std::string> held = uploadsHeld_;
    if (const auto marks = UserData::ReadAsNew(); !held && !marks.empty()) {
        std::string names;
        for (const auto& k : marks)
            names += (names.empty() ? "" : ", ") + k;
        // The store holds defaults for them: going up now could replace the cloud's copies.
        held = names + " read as new here and the slot not read since";
    }
    if (held) {
        eng::Debug::LogWarning("OnSavedGame upload held: " + *held);
        FinishUpload();
        return;
    }
    eng::GamesService::Instance().SignIn(eng::Guarded(this, [this](bool ok) {
        if (!ok) {
            FinishUpload();
            return;
        }
        eng::GamesService::Instance().OpenSavedGame(
            uploadName_, kSource, kPolicy,
            eng::Guarded(this, [this](eng::SavedGameStatus status, const eng::SavedGameMetadata& slot) {
                OnSavedGameOpenedToSave(status, slot);
            }));
    }));
}

void UserDataCloud::OnSavedGameOpenedToSave(eng::SavedGameStatus status, const eng::SavedGameMetadata& slot) {
    if (status != eng::SavedGameStatus::Success) {
        eng::Debug::Log("OnSavedGame  error");
        FinishUpload();
        return;
    }
    UserDataClass& mirror = UserData::Instance()->data();
    eng::Debug::Log("OnSavedGame success ");
    const auto jelly =
        mirror.strUserJellyBean ? eng::EncryptedPrefs::DecryptString(*mirror.strUserJellyBean) : std::nullopt;
    eng::Debug::Log("UserData.Instance.data jellybean = " + jelly.value_or(""));
    eng::Debug::Log("UserData.Instance.data = " + mirror.strTutorial.value_or(""));
    eng::Debug::Log(std::string("UserData.Tutorial = ") +
                    (UserData::Tutorial().bTutorial ? "True" : "False"));

    // The body is the state now: every change made since the save was asked for is in it, so requests for
    // this slot made until now are served by this upload.
    pending_.erase(std::remove(pending_.begin(), pending_.end(), uploadName_), pending_.end());
    const std::string text = SaveJson::Dump(UserData::BodyFromStore().ToJson());
    std::vector<uint8_t> body(text.begin(), text.end());
    uploadBody_ = ++bodiesTaken_;

    // Strictly longer than the version the open saw, so the conflict rule keeps this newest save.
    double played = PlayedTime();
    const double slotPlayed = BoundedPlayedTime(slot.totalTimePlayed);
    if (played <= slotPlayed) played = slotPlayed + 0.001;
    KeepPlayedTime(played);
    played = PlayedTime();
    eng::SavedGameUpdate update;
    update.playedTime = played;
    update.description = "Saved game at " + NowText();
    eng::GamesService::Instance().CommitSavedGame(
        slot, update, std::move(body),
        eng::Guarded(this, [this](eng::SavedGameStatus s, const eng::SavedGameMetadata& written) {
            OnSavedGameWritten(s, written);
        }));
}

void UserDataCloud::OnSavedGameWritten(eng::SavedGameStatus status, const eng::SavedGameMetadata& slot) {
    eng::Debug::Log(status == eng::SavedGameStatus::Success ? "OnSavedGame Save success  "
                                                            : "OnSavedGame Save fail  ");
    if (status == eng::SavedGameStatus::Success) {
        std::vector<std::function<void()>> due;
        auto carried = [this](const Waiter& w) { return w.after < uploadBody_; };
        for (auto& w : waiters_)
            if (carried(w)) due.push_back(std::move(w.done));
        waiters_.erase(std::remove_if(waiters_.begin(), waiters_.end(), carried), waiters_.end());
        for (auto& fn : due)
            fn();
    }
    FinishUpload();
}

void UserDataCloud::WhenCommitted(std::function<void()> done) {
    waiters_.push_back({bodiesTaken_, std::move(done)});
}

void UserDataCloud::FinishUpload() {
    uploading_ = false;
    if (readPending_) {
        readPending_ = false;
        StartRead();
        return;
    }
    if (reading_ || pending_.empty()) return;
    uploadName_ = pending_.front();
    pending_.erase(pending_.begin());
    StartUpload();
}

// --- read and restore ---

void UserDataCloud::LoadFromCloud() {
    if (PlayGSSwitch::isJenkins()) return;
    UserDataCloud* cloud = Instance();
    if (cloud->reading_) return;
    // An upload that has already taken its body would land after the restore and overwrite it.
    if (cloud->uploading_) {
        cloud->readPending_ = true;
        return;
    }
    cloud->StartRead();
}

void UserDataCloud::StartRead() {
    reading_ = true;
    eng::GamesService::Instance().SignIn(eng::Guarded(this, [this](bool ok) {
        if (!ok) {
            eng::Debug::Log("OnSavedGame Login fail ");
            FinishRead();
            return;
        }
        eng::Debug::Log("OnSavedGame Login success ");
        eng::GamesService::Instance().OpenSavedGame(
            UserData::kSlotName, kSource, kPolicy,
            eng::Guarded(this, [this](eng::SavedGameStatus status, const eng::SavedGameMetadata& slot) {
                OnSavedGameOpenedToRead(status, slot);
            }));
    }));
}

void UserDataCloud::OnSavedGameOpenedToRead(eng::SavedGameStatus status, const eng::SavedGameMetadata& slot) {
    if (status != eng::SavedGameStatus::Success) {
        eng::Debug::Log("OnSavedGame read fail ");
        FinishRead();
        return;
    }
    eng::Debug::Log("OnSavedGame read success " + slot.filename);
    KeepPlayedTime(slot.totalTimePlayed);
    eng::GamesService::Instance().ReadSavedGame(
        slot, eng::Guarded(this, [this](eng::SavedGameStatus s, const std::vector<uint8_t>& bytes) {
            OnSavedGameDataRead(s, bytes);
        }));
}

void UserDataCloud::OnSavedGameDataRead(eng::SavedGameStatus status, const std::vector<uint8_t>& bytes) {
    eng::Debug::Log("OnSavedGame status " + std::string(eng::ToString(status)));
    if (status != eng::SavedGameStatus::Success) {
        FinishRead();
        return;
    }
    reading_ = false;
    // Before the revision rule: a value this store cannot read takes the slot's copy whatever the revisions.
    UserData::FindUnreadable();
    UserData::RepairProfile();
    const bool local = UserData::HasProfile();
    // The player's progress is here and the slot has nothing better: it goes up whole, never away.
    auto keepLocal = [this](const std::string& why, const UserDataClass* copy) {
        UserData::SettleReadAsNew(copy);
        eng::Debug::Log("OnSavedGame " + why + ": uploading the local state");
        SaveToCloud(UserData::kSlotName);
        LoginTouchTarget::CallTouchActive();
        FinishRead();
    };
    if (bytes.empty()) {
        if (local) return keepLocal("empty slot", nullptr);
        UserData::CreateUserData();
        FinishRead();
        return;
    }
    UserDataClass body;
    if (auto why = CheckBody(bytes, body)) {
        // What is written next goes over the body: a copy of it is kept first, or nothing is written.
        const auto kept = eng::GamesService::Instance().KeepSavedGameCopy(UserData::kSlotName);
        if (!kept) {
            eng::Debug::LogWarning("OnSavedGame body rejected: " + *why +
                                   "; no copy of it could be kept, so nothing goes over it in this run");
            uploadsHeld_ = "the slot holds a refused body that could not be kept";
        } else {
            eng::Debug::LogWarning("OnSavedGame body rejected: " + *why + "; kept as " + *kept);
        }
        if (local) {
            if (kept) return keepLocal("body rejected", nullptr);
            UserData::SettleReadAsNew(nullptr);
            LoginTouchTarget::CallTouchActive();
        } else {
            UserData::CreateUserData();
        }
        FinishRead();
        return;
    }
    // The slot is written a few frames after the local values: a kill in between leaves the local state
    // newer, and restoring the slot would take back what was just paid out.
    const int64_t localRevision = UserData::SaveRevision();
    if (local && body.Revision < localRevision)
        return keepLocal("local state is newer (revision " + std::to_string(localRevision) + ", slot " +
                             std::to_string(body.Revision) + ")",
                         &body);
    UserData::Instance()->set_data(body);
    UserData::SaveUserData();
    UserData::SettleReadAsNew(&body);
    LoginTouchTarget::CallTouchActive();
    FinishRead();
}

void UserDataCloud::FinishRead() {
    reading_ = false;
    if (!uploading_) FinishUpload();
}

// --- delete ---

void UserDataCloud::DeleteGameData(const std::string& filename) {
    if (PlayGSSwitch::isJenkins()) return;
    UserDataCloud* cloud = Instance();
    eng::GamesService::Instance().OpenSavedGame(
        filename, kSource, kPolicy,
        eng::Guarded(cloud, [](eng::SavedGameStatus status, const eng::SavedGameMetadata& slot) {
            if (status != eng::SavedGameStatus::Success) {
                eng::Debug::Log("OnSavedGame Delete fail  ");
                return;
            }
            eng::GamesService::Instance().DeleteSavedGame(slot, [](eng::SavedGameStatus s) {
                eng::Debug::Log(s == eng::SavedGameStatus::Success ? "OnSavedGame Delete success  "
                                                                   : "OnSavedGame Delete fail  ");
            });
        }));
}
