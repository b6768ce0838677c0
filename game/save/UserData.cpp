/*
 * Keeps the player's values in the preference store. A setter turns its value into text, and
 * StoreText enciphers it under the key's name, counts up the revision and copies the stored text
 * into the in-memory mirror. Getters go back to the store and decipher again, falling back to a
 * default when the text is missing or unreadable; records also pass through a per-type cache that
 * saves parsing the same text twice. The two sound switches bypass all of this and sit in
 * PlayerPrefs as plain integers.
 */
#include "save/UserData.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Singleton.h"
#include "engine/prefs/EncryptedPrefs.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsBatch.h"
#include "save/SaveJson.h"

namespace {

using Pref = UserData::ePlayerPref;

// Indexed by the ePlayerPref value, so the order must match the enum: Deck is 21 and finds "Deck"
// here. A renamed entry would no longer find the value stored under the old name.
constexpr std::array<const char*, UserData::kPrefCount> kKeyNames = {
    "JellyBean",
    "Coin",
    "MyID",
    "UserLevel",
    "CurrentLevelExp",
    "Language",
    "StartStage",
    "StartStageTurnLock",
    "StartStageTurn",
    "StartStageBestLevel",
    "StartStageTurnIDX",
    "cStageMode",
    "UserReward",
    "TotalReward",
    "CharList",
    "TabCharList",
    "Event",
    "Sfx",
    "Music",
    "Tutorial",
    "IngameBox",
    "Deck",
    "PurchaseLedger",
    "OwedReward",
};

// Kept apart from kKeyNames because the revision is no ePlayerPref value and has no mirror field
// here.
constexpr const char* kRevisionKey = "SaveRevision";

// Keys already warned about in the current engine: every get reads the store again.
struct Warned {
    std::set<std::string, std::less<>> keys;
};

void WarnOnce(const std::string& key, const std::string& text) {
    // insert reports true only for a new key, so a later warning for the same key is dropped even
    // when its text differs.
    if (eng::Engine::Get().Local<Warned>().keys.insert(key).second) eng::Debug::LogWarning(text);
}

}  // namespace

UserData* UserData::Instance() {
    return eng::SingletonInstance<UserData>("UserData", true);
}

void UserData::Awake() {
    // Keeps the object, and with it the mirror in data_, across scene changes.
    eng::DontDestroyOnLoad(gameObject());
}

std::string UserData::GetStr(ePlayerPref pref) {
    const int i = static_cast<int>(pref);
    // A value outside the enum gives an empty name instead of reading past the array.
    return (i >= 0 && i < kPrefCount) ? kKeyNames[i] : "";
}

// Gives a pointer to the mirror's member for a key, which lets StoreText update any field with one
// statement. A new saved value needs a case here, or its writes will not reach the mirror.
std::optional<std::string> UserDataClass::*UserData::MirrorField(ePlayerPref pref) {
    switch (pref) {
        case Pref::JellyBean:
            return &UserDataClass::strUserJellyBean;
        case Pref::Coin:
            return &UserDataClass::strUserCoin;
        case Pref::MyID:
            return &UserDataClass::strUserMyID;
        case Pref::UserLevel:
            return &UserDataClass::strUserLevel;
        case Pref::CurrentLevelExp:
            return &UserDataClass::strUserCurrentLevelExp;
        case Pref::Language:
            return &UserDataClass::strUserLanguage;
        case Pref::StartStage:
            return &UserDataClass::strUserStartStage;
        case Pref::StartStageTurnLock:
            return &UserDataClass::strUserStartStageTurnLock;
        case Pref::StartStageTurn:
            return &UserDataClass::strStartStageTurn;
        case Pref::StartStageBestLevel:
            return &UserDataClass::strStartStageBestLevel;
        case Pref::StartStageTurnIDX:
            return &UserDataClass::strStartStageTurnIDX;
        case Pref::cStageMode:
            return &UserDataClass::strCStageMode;
        case Pref::cUserReward:
            return &UserDataClass::strUserReward;
        case Pref::cTotalReward:
            return &UserDataClass::strTotalReward;
        case Pref::cCharList:
            return &UserDataClass::strCharList;
        case Pref::cTabCharList:
            return &UserDataClass::strTabCharList;
        case Pref::cEvent:
            return &UserDataClass::strEvent;
        case Pref::Tutorial:
            return &UserDataClass::strTutorial;
        case Pref::IngameBox:
            return &UserDataClass::strIngameBox;
        case Pref::Deck:
            return &UserDataClass::strDeck;
        case Pref::PurchaseLedger:
            return &UserDataClass::strPurchaseLedger;
        case Pref::OwedReward:
            return &UserDataClass::strOwedReward;
        // The sound switches are not stored through StoreText and have no field in the mirror.
        case Pref::Sfx:
        case Pref::Music:
            return nullptr;
    }
    return nullptr;
}

UserDataClass& UserData::data() {
    // Created on first use, so a setter may run before LoadData.
    if (!data_) data_ = std::make_unique<UserDataClass>();
    return *data_;
}

void UserData::set_data(UserDataClass value) {
    // The old mirror is destroyed here, so a reference taken earlier from data() must not be used
    // afterwards.
    data_ = std::make_unique<UserDataClass>(std::move(value));
}

void UserData::LoadData() {
    // Only makes sure a mirror exists; one that is already there, restored or filled by setters,
    // is kept.
    if (!data_) data_ = std::make_unique<UserDataClass>();
}

// --- store access ---

void UserData::StoreText(ePlayerPref pref, const std::string& plain) {
    const std::string key = GetStr(pref);
    // Lives to the end of the method so that the value and its revision go out together; otherwise
    // a stop between the two could leave a new value under an old revision.
    eng::PrefsBatch batch;
    eng::EncryptedPrefs::SetString(key, plain);
    // Reading clamps the revision to 0..kMaxRevision, so adding 1 cannot overflow.
    set_SaveRevision(SaveRevision() + 1);
    // The mirror takes the enciphered text as stored, not `plain`, which is the form SavePlayPref
    // can later put back unchanged.
    if (auto field = MirrorField(pref)) Instance()->data().*field = eng::EncryptedPrefs::GetRawValue(key);
}

std::optional<std::string> UserData::ReadText(ePlayerPref pref) {
    auto text = eng::EncryptedPrefs::GetDecrypted(GetStr(pref));
    // No text can mean a key that was never stored or one that fails to decipher; only the second
    // is noted as unreadable.
    if (!text && eng::EncryptedPrefs::HasKey(GetStr(pref))) NoteUnreadable(pref, "does not decipher");
    return text;
}

int64_t UserData::ReadInt64(ePlayerPref pref, int64_t fallback) {
    auto text = ReadText(pref);
    // A missing or empty text is an ordinary unset value, so it gives the fallback without a note.
    if (!text || text->empty()) return fallback;
    auto v = SaveJson::ParseInt64(*text);
    if (!v) NoteUnreadable(pref, "is not a number");
    return v.value_or(fallback);
}

int64_t UserData::ReadBalance(ePlayerPref pref) {
    const int64_t v = ReadInt64(pref, 0);
    // Bounds only the answer, and the stored text stays as it is: 2'000'000'000'000'000 reads as
    // 1'000'000'000'000'000 until the next set.
    const int64_t bounded = std::clamp(v, -kMaxBalance, kMaxBalance);
    if (bounded != v)
        WarnOnce(GetStr(pref), "UserData " + GetStr(pref) + " " + std::to_string(v) + " is past " +
                                   std::to_string(kMaxBalance) + "; read as " + std::to_string(bounded));
    return bounded;
}

int32_t UserData::ReadInt32(ePlayerPref pref, int32_t fallback) {
    auto text = ReadText(pref);
    if (!text || text->empty()) return fallback;
    // Follows the same rules as ReadInt64, but parses for the narrower type.
    auto v = SaveJson::ParseInt32(*text);
    if (!v) NoteUnreadable(pref, "is not a number");
    return v.value_or(fallback);
}

namespace {

// The last stored text of a record's key and the record it holds, in the current engine.
template <class T>
struct RecordCache {
    // The enciphered text serves as the cache key, so a hit needs neither deciphering nor parsing.
    std::string raw;
    T record;
    static RecordCache& Get() { return eng::Engine::Get().Local<RecordCache>(); }
};

}  // namespace

// Records are parsed again only when the stored text differs from the one last read or written; the answer
// is always a new copy of what the store holds now.
template <class T>
T UserData::ReadRecord(ePlayerPref pref) {
    // There is one cache per record type, not per key. Two keys sharing a type would keep
    // replacing each other's entry.
    auto& cache = RecordCache<T>::Get();
    const std::string raw = eng::EncryptedPrefs::GetRawValue(GetStr(pref));
    // Must come before the comparison: a fresh cache also has an empty `raw`, and a removed key
    // has to read as a new record, not as the last cached one.
    if (raw.empty()) return T{};
    // Comparing with the store on each read also catches texts changed without StoreRecord, such
    // as those SavePlayPref puts back.
    if (raw == cache.raw) return cache.record;
    T record;
    auto text = eng::EncryptedPrefs::DecryptString(raw);
    if (!text)
        NoteUnreadable(pref, "does not decipher");
    else if (!text->empty() && !SaveJson::FromText(*text, record))
        NoteUnreadable(pref, "is not a valid record");
    // Unreadable texts are cached as well, so the same bad text is noted once and not at every
    // read.
    cache.raw = raw;
    cache.record = record;
    return record;
}

template <class T>
void UserData::StoreRecord(ePlayerPref pref, const T& record) {
    StoreText(pref, SaveJson::ToText(record));
    auto& cache = RecordCache<T>::Get();
    // Read back after the write because the cache compares enciphered text; the next ReadRecord
    // then hits without parsing what was just stored.
    cache.raw = eng::EncryptedPrefs::GetRawValue(GetStr(pref));
    cache.record = record;
}

int64_t UserData::SaveRevision() {
    const int64_t v = eng::EncryptedPrefs::GetInt64(kRevisionKey, 0);
    if (v > kMaxRevision)
        WarnOnce(kRevisionKey, std::string("UserData ") + kRevisionKey + " " + std::to_string(v) +
                                   " is past " + std::to_string(kMaxRevision) + "; read as that");
    // A missing revision reads as 0, and so does a negative one, without a warning.
    return std::clamp<int64_t>(v, 0, kMaxRevision);
}

void UserData::set_SaveRevision(int64_t value) {
    // Writes directly and not through StoreText, which calls this method and would recurse.
    eng::EncryptedPrefs::SetInt64(kRevisionKey, value);
}

bool UserData::isJellybean() {
    // Asks only whether a text is stored: a balance of 0 answers true, and so does a text that
    // cannot be deciphered.
    return !eng::EncryptedPrefs::GetRawValue(GetStr(Pref::JellyBean)).empty();
}

void UserData::SavePlayPref(const std::string& a_Name, const std::optional<std::string>& a_strData) {
    // The text is already enciphered, so only the name is hashed and the value goes straight to
    // PlayerPrefs; EncryptedPrefs::SetString would encipher it a second time. The revision is not
    // counted up here.
    const std::string hashed = eng::EncryptedPrefs::HashKey(a_Name);
    if (a_strData)
        eng::PlayerPrefs::SetString(hashed, *a_strData);
    else
        eng::PlayerPrefs::DeleteKey(hashed);
}

// --- the saved values ---

int64_t UserData::JellyBean() {
    const int64_t v = ReadBalance(Pref::JellyBean);
    eng::Debug::Log("jellybean " + std::to_string(v));
    return v;
}
// Stores the amount as given, since the balance bound applies on reading.
void UserData::set_JellyBean(int64_t value) {
    StoreText(Pref::JellyBean, std::to_string(value));
}
int64_t UserData::Coin() {
    return ReadBalance(Pref::Coin);
}
void UserData::set_Coin(int64_t value) {
    StoreText(Pref::Coin, std::to_string(value));
}
std::string UserData::MyID() {
    // An id that was never set and one that cannot be read both come back as an empty string;
    // ReadText notes the second.
    return ReadText(Pref::MyID).value_or("");
}
void UserData::set_MyID(const std::string& value) {
    StoreText(Pref::MyID, value);
}
int32_t UserData::UserLevel() {
    // Levels start at 1, so a missing or unreadable level reads as 1, whereas experience falls
    // back to 0.
    return ReadInt32(Pref::UserLevel, 1);
}
void UserData::set_UserLevel(int32_t value) {
    StoreText(Pref::UserLevel, std::to_string(value));
}
int32_t UserData::CurrentLevelExp() {
    return ReadInt32(Pref::CurrentLevelExp, 0);
}
void UserData::set_CurrentLevelExp(int32_t value) {
    StoreText(Pref::CurrentLevelExp, std::to_string(value));
}
std::string UserData::Language() {
    return ReadText(Pref::Language).value_or("");
}
void UserData::set_Language(const std::string& value) {
    StoreText(Pref::Language, value);
}
std::string UserData::StartStage() {
    return ReadText(Pref::StartStage).value_or("");
}
void UserData::set_StartStage(const std::string& value) {
    StoreText(Pref::StartStage, value);
}
std::string UserData::StartStageTurnLock() {
    return ReadText(Pref::StartStageTurnLock).value_or("");
}
void UserData::set_StartStageTurnLock(const std::string& value) {
    StoreText(Pref::StartStageTurnLock, value);
}
std::string UserData::StartStageTurn() {
    return ReadText(Pref::StartStageTurn).value_or("");
}
void UserData::set_StartStageTurn(const std::string& value) {
    StoreText(Pref::StartStageTurn, value);
}
std::string UserData::StartStageBestLevel() {
    auto text = ReadText(Pref::StartStageBestLevel);
    // Missing and empty both become "0", so the answer is never an empty string, unlike the other
    // text values.
    return (text && !text->empty()) ? *text : std::string("0");
}
void UserData::set_StartStageBestLevel(const std::string& value) {
    StoreText(Pref::StartStageBestLevel, value);
}
int32_t UserData::StartStageTurnIDX() {
    return ReadInt32(Pref::StartStageTurnIDX, 0);
}
void UserData::set_StartStageTurnIDX(int32_t value) {
    StoreText(Pref::StartStageTurnIDX, std::to_string(value));
}

::cStageMode UserData::StageMode() {
    // Gives a copy, so a change to it reaches the store only through set_StageMode; the other
    // record getters work the same way.
    return ReadRecord<::cStageMode>(Pref::cStageMode);
}
void UserData::set_StageMode(const ::cStageMode& value) {
    StoreRecord(Pref::cStageMode, value);
}
::cUserReward UserData::UserReward() {
    return ReadRecord<::cUserReward>(Pref::cUserReward);
}
void UserData::set_UserReward(const ::cUserReward& value) {
    StoreRecord(Pref::cUserReward, value);
}
::cTotalReward UserData::TotalReward() {
    return ReadRecord<::cTotalReward>(Pref::cTotalReward);
}
void UserData::set_TotalReward(const ::cTotalReward& value) {
    StoreRecord(Pref::cTotalReward, value);
}
::cCharList UserData::CharList() {
    return ReadRecord<::cCharList>(Pref::cCharList);
}
void UserData::set_CharList(const ::cCharList& value) {
    // Stores the whole list again, so a caller changing one character must read the list, edit it
    // and pass all of it back.
    StoreRecord(Pref::cCharList, value);
}
::cTabCharList UserData::TabCharList() {
    return ReadRecord<::cTabCharList>(Pref::cTabCharList);
}
void UserData::set_TabCharList(const ::cTabCharList& value) {
    StoreRecord(Pref::cTabCharList, value);
}
::cEvent UserData::Event() {
    return ReadRecord<::cEvent>(Pref::cEvent);
}
void UserData::set_Event(const ::cEvent& value) {
    StoreRecord(Pref::cEvent, value);
}
TutorialClass UserData::Tutorial() {
    return ReadRecord<TutorialClass>(Pref::Tutorial);
}
void UserData::set_Tutorial(const TutorialClass& value) {
    StoreRecord(Pref::Tutorial, value);
}
InGameBoxDescribe UserData::IngameBox() {
    return ReadRecord<InGameBoxDescribe>(Pref::IngameBox);
}
void UserData::set_IngameBox(const InGameBoxDescribe& value) {
    StoreRecord(Pref::IngameBox, value);
}
UserDeck UserData::Deck() {
    return ReadRecord<UserDeck>(Pref::Deck);
}
void UserData::set_Deck(const UserDeck& value) {
    StoreRecord(Pref::Deck, value);
}
::cPurchaseLedger UserData::PurchaseLedger() {
    return ReadRecord<::cPurchaseLedger>(Pref::PurchaseLedger);
}
void UserData::set_PurchaseLedger(const ::cPurchaseLedger& value) {
    // Replaces the stored ledger entirely; entries absent from `value` are gone after this call.
    StoreRecord(Pref::PurchaseLedger, value);
}
::cOwedReward UserData::OwedReward() {
    return ReadRecord<::cOwedReward>(Pref::OwedReward);
}
void UserData::set_OwedReward(const ::cOwedReward& value) {
    StoreRecord(Pref::OwedReward, value);
}

// The sound switches stay plain integers outside the cipher; only 1 mutes.
bool UserData::SfxMute() {
    // A missing key reads as 0, which leaves the sound on.
    return eng::PlayerPrefs::GetInt("Sfx", 0) == 1;
}
void UserData::set_SfxMute(bool value) {
    // Bypasses StoreText, so neither the revision nor the mirror changes.
    eng::PlayerPrefs::SetInt("Sfx", value ? 1 : 0);
}
bool UserData::MusicMute() {
    return eng::PlayerPrefs::GetInt("Music", 0) == 1;
}
void UserData::set_MusicMute(bool value) {
    eng::PlayerPrefs::SetInt("Music", value ? 1 : 0);
}

void UserData::SetSfxMute(bool flag) {
    // The switch is stored before SaveData is called; set_SfxMute alone changes only the local
    // store and starts no cloud save.
    set_SfxMute(flag);
    SaveData();
}

void UserData::SetMusicMute(bool flag) {
    set_MusicMute(flag);
    SaveData();
}
