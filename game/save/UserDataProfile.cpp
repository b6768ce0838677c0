// The profile as a whole: the cloud body taken from the store, and the repair of a profile that lacks values.
#include <functional>

#include "engine/core/Debug.h"
#include "engine/prefs/EncryptedPrefs.h"
#include "engine/prefs/PrefsBatch.h"
#include "save/UserData.h"

namespace {

using Pref = UserData::ePlayerPref;

// Ties a saved value to the action that gives it its new-player value. The action writes straight
// to the store and returns nothing.
struct ProfileValue {
    Pref pref;
    std::function<void()> setDefault;
};

// What a new player is given, in the order CreateUserData gives it.
const std::vector<ProfileValue>& ProfileValues() {
    // The order matters to RepairProfile: cStageMode precedes StartStage, whose default is picked
    // from the stored modes.
    static const std::vector<ProfileValue> values = {
        {Pref::JellyBean, [] { UserData::set_JellyBean(0); }},
        {Pref::Coin, [] { UserData::set_Coin(0); }},
        {Pref::MyID, [] { UserData::SetMyID(); }},
        {Pref::UserLevel, [] { UserData::set_UserLevel(1); }},
        {Pref::Language, [] { UserData::SetLanguage(); }},
        {Pref::CurrentLevelExp, [] { UserData::set_CurrentLevelExp(0); }},
        {Pref::cStageMode, [] { UserData::CreateStartStage(); }},
        {Pref::StartStage,
         [] {
             // Reached when the modes are stored but the start stage is not: takes the first mode
             // that is not locked. If all are locked, nothing is set.
             for (const auto& mode : UserData::StageMode().listStageMode)
                 if (mode.stageLock != UserData::strLock) {
                     UserData::set_StartStage(mode.StageName.value_or(""));
                     return;
                 }
         }},
        {Pref::StartStageTurnLock, [] { UserData::set_StartStageTurnLock(UserData::strUnLock); }},
        {Pref::StartStageTurn, [] { UserData::set_StartStageTurn("1"); }},
        {Pref::StartStageBestLevel, [] { UserData::set_StartStageBestLevel("0"); }},
        {Pref::StartStageTurnIDX, [] { UserData::set_StartStageTurnIDX(0); }},
        {Pref::cCharList, [] { UserData::CreateCharList(); }},
        {Pref::cTabCharList, [] { UserData::CreateTabCharList(); }},
        {Pref::cEvent, [] { UserData::CreateEvent(); }},
    };
    return values;
}

// Tests only that the key is present. A value that cannot be deciphered still counts as stored, so
// it has to be deleted before a repair will replace it.
bool Stored(Pref pref) {
    return eng::EncryptedPrefs::HasKey(UserData::GetStr(pref));
}

}  // namespace

// The values go in as the raw stored text, not deciphered. The characters, the decks and the
// revision are added besides in their typed form.
UserDataClass UserData::BodyFromStore() {
    UserDataClass body;
    for (int i = 0; i < kPrefCount; ++i) {
        const auto pref = static_cast<ePlayerPref>(i);
        // A key that is absent leaves its field empty, which SaveUserData later takes as nothing
        // to write.
        if (auto field = MirrorField(pref); field && Stored(pref))
            body.*field = eng::EncryptedPrefs::GetRawValue(GetStr(pref));
    }
    body.Charlist = CharList().ListChar;
    const ::cTabCharList decks = TabCharList();
    body.UserStartCharListNum = decks.UserStartCharListNum;
    body.TabUserChar1 = decks.TabUserChar1;
    body.TabUserChar2 = decks.TabUserChar2;
    body.TabUserChar3 = decks.TabUserChar3;
    body.Revision = SaveRevision();
    return body;
}

// Comes from the same table as the repair, so the two cannot drift apart.
std::vector<std::string> UserData::ProfileKeys() {
    std::vector<std::string> keys;
    for (const auto& v : ProfileValues())
        keys.push_back(GetStr(v.pref));
    return keys;
}

// The language is left out: it is set on the login screen before the cloud save has been read.
bool UserData::HasProfile() {
    // One stored value is enough, so a damaged profile still counts as one and gets repaired
    // instead of being taken for a new player.
    for (const auto& v : ProfileValues())
        if (v.pref != Pref::Language && Stored(v.pref)) return true;
    return false;
}

// Returns the keys it gave defaults to. A store without a profile is left untouched, since making
// a new player belongs to CreateUserData.
std::vector<std::string> UserData::RepairProfile() {
    std::vector<std::string> set;
    if (!HasProfile()) return set;
    eng::PrefsBatch batch;
    for (const auto& v : ProfileValues()) {
        // Tested at each value's turn, not beforehand: CreateStartStage may have set StartStage
        // just before, and then that value is skipped.
        if (Stored(v.pref)) continue;
        v.setDefault();
        set.push_back(GetStr(v.pref));
    }
    if (set.empty()) return set;
    std::string names;
    // The separator goes before every name but the first, giving "A, B".
    for (const auto& n : set)
        names += (names.empty() ? "" : ", ") + n;
    eng::Debug::LogWarning("UserData: the saved profile lacked " + names + "; set to the new-player values");
    return set;
}
