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

std::string NowText() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[64];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &local);
    return buf;
}

std::optional<std::string> CheckCharacter(const UserChar& c) {
    if (!c.CharData) return "a character without its table row";
    const CharInfoDataClass* row = SaveTables::CharInfo(c.CharData->char_id);
    const std::string key = SavedRows::Text(c.CharData->CharName_Reference);
    if (!row || SavedRows::Text(row->CharName_Reference) != key)
        return "unknown character " + std::to_string(c.CharData->char_id) + " " + key;
    if (c.CharLevel < 1 || c.CharLevel > row->MaxLV)
        return "character " + key + " at level " + std::to_string(c.CharLevel) + " outside the tables";
    return std::nullopt;
}

std::optional<std::string> CheckCharacters(const std::vector<UserChar>& list) {
    for (const auto& c : list)
        if (auto why = CheckCharacter(c)) return why;
    return std::nullopt;
}

std::optional<std::string> CheckDeck(const std::vector<TabUser>& deck) {
    for (const auto& slot : deck)
        if (slot.cUserChar)
            if (auto why = CheckCharacter(*slot.cUserChar)) return why;
    return std::nullopt;
}

template <class T>
std::optional<std::string> CheckRecordText(const char* name, const std::string& plain, T& record) {
    if (plain.empty()) return std::nullopt;
    if (!SaveJson::FromText(plain, record)) return std::string(name) + " is not its record";
    return std::nullopt;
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
        playedBase_ = (ms && *ms > 0) ? static_cast<double>(*ms) / 1000.0 : 0.0;
        playedSince_ = now;
        playedLoaded_ = true;
    }
    return playedBase_ + std::max(0.0, now - playedSince_);
}

void UserDataCloud::KeepPlayedTime(double total) {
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
    const std::string text = SaveJson::Dump(mirror.ToJson());
    std::vector<uint8_t> body(text.begin(), text.end());
    uploadBody_ = ++bodiesTaken_;

    // Strictly longer than the version the open saw, so the conflict rule keeps this newest save.
    double played = PlayedTime();
    if (played <= slot.totalTimePlayed) played = slot.totalTimePlayed + 0.001;
    KeepPlayedTime(played);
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
    if (bytes.empty()) {
        if (UserData::isJellybean()) {
            // A failed upload or a new account: the player's progress is here, so it goes up, never away.
            eng::Debug::Log("OnSavedGame empty slot: uploading the local state");
            SaveToCloud(UserData::kSlotName);
            LoginTouchTarget::CallTouchActive();
        } else {
            UserData::CreateUserData();
        }
        FinishRead();
        return;
    }
    UserDataClass body;
    if (auto why = CheckBody(bytes, body)) {
        eng::Debug::LogWarning("OnSavedGame body rejected: " + *why);
        if (UserData::isJellybean())
            LoginTouchTarget::CallTouchActive();
        else
            UserData::CreateUserData();
        FinishRead();
        return;
    }
    UserData::Instance()->set_data(std::move(body));
    UserData::SaveUserData();
    LoginTouchTarget::CallTouchActive();
    FinishRead();
}

void UserDataCloud::FinishRead() {
    reading_ = false;
    if (!uploading_) FinishUpload();
}

std::optional<std::string> UserDataCloud::CheckBody(const std::vector<uint8_t>& bytes, UserDataClass& out) {
    UserDataClass body;
    if (!SaveJson::FromText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                            body))
        return std::string("the body is not a saved game");

    struct Text {
        const char* name;
        const std::optional<std::string>& stored;
        std::string plain;
    };
    std::vector<Text> texts = {
        {"strTutorial", body.strTutorial, {}},
        {"strIngameBox", body.strIngameBox, {}},
        {"strDeck", body.strDeck, {}},
        {"strUserMyID", body.strUserMyID, {}},
        {"strUserLevel", body.strUserLevel, {}},
        {"strUserCurrentLevelExp", body.strUserCurrentLevelExp, {}},
        {"strUserJellyBean", body.strUserJellyBean, {}},
        {"strUserCoin", body.strUserCoin, {}},
        {"strUserLanguage", body.strUserLanguage, {}},
        {"strUserStartStage", body.strUserStartStage, {}},
        {"strUserStartStageTurnLock", body.strUserStartStageTurnLock, {}},
        {"strStartStageTurn", body.strStartStageTurn, {}},
        {"strCStageMode", body.strCStageMode, {}},
        {"strStartStageBestLevel", body.strStartStageBestLevel, {}},
        {"strStartStageTurnIDX", body.strStartStageTurnIDX, {}},
        {"strUserReward", body.strUserReward, {}},
        {"strTotalReward", body.strTotalReward, {}},
        {"strCharList", body.strCharList, {}},
        {"strTabCharList", body.strTabCharList, {}},
        {"strEvent", body.strEvent, {}},
        {"strPurchaseLedger", body.strPurchaseLedger, {}},
    };
    for (auto& t : texts) {
        if (!t.stored || t.stored->empty()) continue;
        auto plain = eng::EncryptedPrefs::DecryptString(*t.stored);
        if (!plain) return std::string(t.name) + " does not decipher";
        t.plain = std::move(*plain);
    }
    auto plainOf = [&](const char* name) -> const std::string& {
        for (const auto& t : texts)
            if (std::string_view(t.name) == name) return t.plain;
        static const std::string none;
        return none;
    };
    for (const char* name : {"strUserJellyBean", "strUserCoin"})
        if (!plainOf(name).empty() && !SaveJson::ParseInt64(plainOf(name)))
            return std::string(name) + " is not a number";
    for (const char* name : {"strUserLevel", "strUserCurrentLevelExp", "strStartStageTurnIDX"})
        if (!plainOf(name).empty() && !SaveJson::ParseInt32(plainOf(name)))
            return std::string(name) + " is not a number";

    cStageMode stages;
    cUserReward userReward;
    cTotalReward totalReward;
    cCharList charList;
    cTabCharList decks;
    cEvent event;
    TutorialClass tutorial;
    InGameBoxDescribe boxes;
    UserDeck deckFlags;
    cPurchaseLedger ledger;
    std::optional<std::string> why;
    if ((why = CheckRecordText("strCStageMode", plainOf("strCStageMode"), stages)) ||
        (why = CheckRecordText("strUserReward", plainOf("strUserReward"), userReward)) ||
        (why = CheckRecordText("strTotalReward", plainOf("strTotalReward"), totalReward)) ||
        (why = CheckRecordText("strCharList", plainOf("strCharList"), charList)) ||
        (why = CheckRecordText("strTabCharList", plainOf("strTabCharList"), decks)) ||
        (why = CheckRecordText("strEvent", plainOf("strEvent"), event)) ||
        (why = CheckRecordText("strTutorial", plainOf("strTutorial"), tutorial)) ||
        (why = CheckRecordText("strIngameBox", plainOf("strIngameBox"), boxes)) ||
        (why = CheckRecordText("strDeck", plainOf("strDeck"), deckFlags)) ||
        (why = CheckRecordText("strPurchaseLedger", plainOf("strPurchaseLedger"), ledger)))
        return why;

    if ((why = CheckCharacters(charList.ListChar)) || (why = CheckDeck(decks.TabUserChar1)) ||
        (why = CheckDeck(decks.TabUserChar2)) || (why = CheckDeck(decks.TabUserChar3)) ||
        (why = CheckCharacters(body.Charlist)) || (why = CheckDeck(body.TabUserChar1)) ||
        (why = CheckDeck(body.TabUserChar2)) || (why = CheckDeck(body.TabUserChar3)))
        return why;
    out = std::move(body);
    return std::nullopt;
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
