// Saved values the store holds but cannot read: found, kept aside, and settled by the next read of the slot.
#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/prefs/EncryptedPrefs.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsBatch.h"
#include "save/UserData.h"

namespace {

using Pref = UserData::ePlayerPref;

// Outside the cipher, like the played time: the key names of the values read as new, comma-separated. It
// lasts across runs, so that a run without the cloud cannot let a default go up over the cloud's copy.
constexpr const char* kReadAsNewKey = "ReadAsNew";

// The stored texts found unreadable in the current engine, by key name.
struct Found {
    // The text is kept along with the key so that a value rewritten since can be told from one
    // that is still unreadable.
    std::map<std::string, std::string, std::less<>> raw;
    // One copy of a store file serves the run: every text found later was already in it when it was made.
    std::filesystem::path copied;
    // Stays empty when KeepCopy gives no path; the warning then leaves the copy out.
    std::optional<std::filesystem::path> copy;
};
// Held by the current engine, so it needs a running engine and starts empty with a new one. The
// marks in the store are what lasts.
Found& found() {
    return eng::Engine::Get().Local<Found>();
}

// Replaces the whole list of marks; an empty list removes the key. ReadAsNew splits at commas, so
// a key name must not contain one.
void StoreMarks(const std::vector<std::string>& keys) {
    if (keys.empty()) {
        eng::PlayerPrefs::DeleteKey(kReadAsNewKey);
        return;
    }
    std::string text;
    for (const auto& k : keys)
        text += (text.empty() ? "" : ",") + k;
    eng::PlayerPrefs::SetString(kReadAsNewKey, text);
}

template <class T>
std::optional<T> Deciphered(const std::string& stored) {
    // Gives nothing both when the text cannot be deciphered and when the plain text does not parse
    // into a T.
    auto plain = eng::EncryptedPrefs::DecryptString(stored);
    T record;
    if (!plain || !SaveJson::FromText(*plain, record)) return std::nullopt;
    return record;
}

// Whatever `copy` shows as paid stays paid: a claim made here after the value was lost is kept too.
void MergePaid(cUserReward& mine, const cUserReward& copy) {
    // The Level identifies a claim, so one present on both sides is listed once.
    for (const auto& g : copy.listGetUserReward)
        if (std::none_of(mine.listGetUserReward.begin(), mine.listGetUserReward.end(),
                         [&](const UserGetUserReward& m) { return m.Level == g.Level; }))
            mine.listGetUserReward.push_back(g);
}
void MergePaid(cTotalReward& mine, const cTotalReward& copy) {
    // Same rule as for the level rewards, with Total as the identity.
    for (const auto& g : copy.listGetTotalReward)
        if (std::none_of(mine.listGetTotalReward.begin(), mine.listGetTotalReward.end(),
                         [&](const UserGetTotalReward& m) { return m.Total == g.Total; }))
            mine.listGetTotalReward.push_back(g);
}
void MergePaid(cPurchaseLedger& mine, const cPurchaseLedger& copy) {
    // Starts from the copy and then adds the local ids through Add, so the copy's transactions
    // come before those made here.
    cPurchaseLedger merged = copy;
    for (const auto& id : mine.listTransaction)
        merged.Add(id);
    mine = std::move(merged);
}
void MergePaid(TutorialClass& mine, const TutorialClass& copy) {
    // A tutorial step seen on either side stays seen.
    mine.bTutorial = mine.bTutorial || copy.bTutorial;
    mine.bTutoTurn = mine.bTutoTurn || copy.bTutoTurn;
    mine.bTutoCollection = mine.bTutoCollection || copy.bTutoCollection;
}
void MergePaid(cEvent& mine, const cEvent& copy) {
    mine.FacebookLike = mine.FacebookLike || copy.FacebookLike;
    mine.bFriendCode = mine.bFriendCode || copy.bFriendCode;
    // Entries are matched by their exact code. One missing here is taken whole; for one present on
    // both sides only bFinish is joined, and the local row is kept.
    for (const auto& e : copy.UserEventCode) {
        auto it = std::find_if(mine.UserEventCode.begin(), mine.UserEventCode.end(),
                               [&](const UserMyEvent& m) { return m.eventcode.code == e.eventcode.code; });
        if (it == mine.UserEventCode.end())
            mine.UserEventCode.push_back(e);
        else
            it->bFinish = it->bFinish || e.bFinish;
    }
    // With A in the first of three places here and A and B in the copy, A is skipped and B takes
    // the second place. When no place is free, the copy's code is dropped.
    for (const auto& code : copy.strThreeFriend) {
        if (!code || std::find(mine.strThreeFriend.begin(), mine.strThreeFriend.end(), code) !=
                         mine.strThreeFriend.end())
            continue;
        auto free = std::find(mine.strThreeFriend.begin(), mine.strThreeFriend.end(), std::nullopt);
        if (free != mine.strThreeFriend.end()) *free = code;
    }
}

// The records that gate a grant gain what the copy shows as paid; false for any other value.
bool TakePaid(Pref pref, const std::string& stored) {
    // Reads the local record, merges the copy into it and writes it back. The last argument only
    // carries the record type, and its value is not used. A copy that cannot be read gives false
    // and leaves the local record alone.
    auto merge = [&](auto get, auto set, auto type) {
        using T = decltype(type);
        auto copy = Deciphered<T>(stored);
        if (!copy) return false;
        T mine = get();
        MergePaid(mine, *copy);
        set(mine);
        return true;
    };
    // A new record that gates a grant needs a case here and a MergePaid overload, otherwise the
    // cloud's copy simply replaces the local one.
    switch (pref) {
        case Pref::cUserReward:
            return merge(UserData::UserReward, UserData::set_UserReward, cUserReward{});
        case Pref::cTotalReward:
            return merge(UserData::TotalReward, UserData::set_TotalReward, cTotalReward{});
        case Pref::PurchaseLedger:
            return merge(UserData::PurchaseLedger, UserData::set_PurchaseLedger, cPurchaseLedger{});
        case Pref::Tutorial:
            return merge(UserData::Tutorial, UserData::set_Tutorial, TutorialClass{});
        case Pref::cEvent:
            return merge(UserData::Event, UserData::set_Event, cEvent{});
        default:
            return false;
    }
}

}  // namespace

// The reverse of StoreMarks. Empty pieces are skipped, so "A,,B" gives A and B.
std::vector<std::string> UserData::ReadAsNew() {
    std::vector<std::string> keys;
    const std::string text = eng::PlayerPrefs::GetString(kReadAsNewKey);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(',', start);
        // The last name has no comma after it and runs to the end of the text.
        if (end == std::string::npos) end = text.size();
        if (end > start) keys.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return keys;
}

// Records a value that could not be read: its raw text for this run, and its key as a mark that
// outlasts the run. SettleReadAsNew later works through both.
void UserData::NoteUnreadable(ePlayerPref pref, const std::string& what) {
    const std::string key = GetStr(pref);
    const std::string raw = eng::EncryptedPrefs::GetRawValue(key);
    auto [it, added] = found().raw.try_emplace(key, raw);
    // The same text found again was already reported, so repeated reads of a bad value neither log
    // nor copy again. A different text under the same key is noted afresh.
    if (!added && it->second == raw) return;
    it->second = raw;
    std::vector<std::string> marks = ReadAsNew();
    std::string line = "UserData " + key + " " + what + "; read as new";
    // A mark left by an earlier run means the find was handled then, so neither a new copy nor a
    // new mark is made.
    if (std::find(marks.begin(), marks.end(), key) == marks.end()) {
        Found& f = found();
        // A second copy is made only when the store has moved to another file, or when the last
        // attempt gave none.
        if (!f.copy || f.copied != eng::PlayerPrefs::filePath()) {
            f.copied = eng::PlayerPrefs::filePath();
            f.copy = eng::PlayerPrefs::KeepCopy();
        }
        if (f.copy) line += ", the store copied to " + f.copy->string();
        marks.push_back(key);
        StoreMarks(marks);
    } else {
        line += " (found in an earlier run)";
    }
    eng::Debug::LogWarning(line + "; the cloud's copy is taken at the next read");
}

// The results are dropped on purpose: each getter is called for the act of reading, so that
// unreadable values come to light in one pass. A value whose getter is not listed is not covered.
void UserData::FindUnreadable() {
    JellyBean();
    Coin();
    MyID();
    UserLevel();
    CurrentLevelExp();
    Language();
    StartStage();
    StartStageTurnLock();
    StartStageTurn();
    StartStageBestLevel();
    StartStageTurnIDX();
    StageMode();
    UserReward();
    TotalReward();
    CharList();
    TabCharList();
    Event();
    Tutorial();
    IngameBox();
    Deck();
    PurchaseLedger();
    OwedReward();
}

// Settles each marked value from the cloud body when it has one, and otherwise from the new-player
// defaults. A null body means there is no cloud copy to take from.
void UserData::SettleReadAsNew(const UserDataClass* body) {
    const std::vector<std::string> marks = ReadAsNew();
    if (marks.empty()) return;
    eng::PrefsBatch batch;
    for (int i = 0; i < kPrefCount; ++i) {
        const auto pref = static_cast<ePlayerPref>(i);
        const std::string key = GetStr(pref);
        // Marks are matched against the known prefs, so a name that fits none is ignored here and
        // goes when the marks are cleared.
        if (std::find(marks.begin(), marks.end(), key) == marks.end()) continue;
        auto field = MirrorField(pref);
        // Null when there is no body or when the pref has no mirror field; such a value can only
        // be kept or start again.
        const std::optional<std::string>* copy = (body && field) ? &(body->*field) : nullptr;
        if (copy && *copy && !(*copy)->empty()) {
            // Records that gate a grant are merged, so claims made here since the loss survive;
            // other values are replaced by the copy.
            if (!TakePaid(pref, **copy)) SavePlayPref(key, **copy);
            eng::Debug::LogWarning("UserData " + key + " was read as new here; the cloud's copy is taken");
        } else if (auto it = found().raw.find(key);
                   it != found().raw.end() && it->second == eng::EncryptedPrefs::GetRawValue(key)) {
            // No copy can mend it: the profile's repair gives it its new-player value.
            eng::EncryptedPrefs::DeleteKey(key);
            eng::Debug::LogWarning("UserData " + key + " has no readable copy; it starts again as new");
        }
        // Forgotten so that the same text, if found again later, is reported anew.
        found().raw.erase(key);
        // Brings data() in line with the store; otherwise the next SaveUserData would write the
        // old text back.
        if (field) Instance()->data().*field = eng::EncryptedPrefs::GetRawValue(key);
    }
    // Cleared only after all values are settled, in the same batch as the values themselves.
    StoreMarks({});
    // Runs last to fill the keys deleted above.
    RepairProfile();
}
