// The character collection, event codes and friend codes.
#include <algorithm>
#include <cctype>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "save/SaveTables.h"
#include "save/SavedRows.h"
#include "save/UserData.h"

namespace {

// Works on its own copy of s, and the lambda takes unsigned char because std::tolower is undefined
// for negative char values.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// A stored code matches when its lower-case or its upper-case form equals the text exactly.
bool CaseFormMatches(const std::string& stored, const std::string& text) {
    // With "Ab12" stored, the forms tried are "ab12" and "AB12", so a text in mixed case does not
    // match.
    return Lower(stored) == text || Upper(stored) == text;
}

// One template serves const and mutable lists: decltype makes the result a const pointer for a
// const list. The pointer goes into the caller's list and dies with it or when it is resized;
// nullptr means no entry has both this id and this state.
template <class List>
auto FindChar(List& list, int32_t char_id, std::string_view state) -> decltype(&list[0]) {
    for (auto& c : list)
        if (c.char_id() == char_id && c.strCharType == state) return &c;
    return nullptr;
}

// Goes by the name key of the table row kept in the entry, so an entry without CharData cannot
// match.
bool HasCharKey(const std::vector<UserChar>& list, const std::string& key, std::string_view state) {
    for (const auto& c : list)
        if (c.CharData && SavedRows::Text(c.CharData->CharName_Reference) == key && c.strCharType == state)
            return true;
    return false;
}

// Turns a pointer into a local list into a value that outlives that list; null becomes nullopt.
std::optional<UserChar> CopyOf(const UserChar* c) {
    return c ? std::optional<UserChar>(*c) : std::nullopt;
}

}  // namespace

// Searches a local copy of the stored list and returns a copy of the entry, so changing the result
// changes nothing saved. The unlocked and locked variants below work the same way.
std::optional<UserChar> UserData::Get_GetCharacters(int32_t id) const {
    auto list = CharList().ListChar;
    return CopyOf(FindChar(list, id, UserChar::stGet));
}
std::optional<UserChar> UserData::Get_UnlockCharacters(int32_t id) const {
    auto list = CharList().ListChar;
    return CopyOf(FindChar(list, id, UserChar::stUnLock));
}
std::optional<UserChar> UserData::Get_LockCharacters(int32_t id) const {
    auto list = CharList().ListChar;
    return CopyOf(FindChar(list, id, UserChar::stLock));
}
// Unlike Get_GetCharacters, this returns a pointer into the list held in data(). Edits through it
// are seen by the other users of that list, and the pointer must not be kept across a replacement
// of Charlist, such as the one in CreateCharList.
UserChar* UserData::Get_UI_GetCharacters(int32_t id) {
    return FindChar(data().Charlist, id, UserChar::stGet);
}
UserChar* UserData::Get_UI_UnlockCharacters(int32_t id) {
    return FindChar(data().Charlist, id, UserChar::stUnLock);
}
UserChar* UserData::Get_UI_LockCharacters(int32_t id) {
    return FindChar(data().Charlist, id, UserChar::stLock);
}

bool UserData::isGetCharacters(int32_t id) const {
    auto list = CharList().ListChar;
    return FindChar(list, id, UserChar::stGet) != nullptr;
}
bool UserData::isGetCharacters(const std::string& key) const {
    return HasCharKey(CharList().ListChar, key, UserChar::stGet);
}
bool UserData::isUnLockCharacters(int32_t id) const {
    auto list = CharList().ListChar;
    return FindChar(list, id, UserChar::stUnLock) != nullptr;
}
bool UserData::isUnLockCharacters(const std::string& key) const {
    return HasCharKey(CharList().ListChar, key, UserChar::stUnLock);
}
// Searches a list the caller already holds, so many ids can be tested without reading the stored
// list each time.
bool UserData::isUnLockCharacters(int32_t id, const std::vector<UserChar>& list) const {
    return FindChar(list, id, UserChar::stUnLock) != nullptr;
}
bool UserData::isLockCharacters(int32_t id) const {
    auto list = CharList().ListChar;
    return FindChar(list, id, UserChar::stLock) != nullptr;
}
bool UserData::isLockCharacters(int32_t id, const std::vector<UserChar>& list) const {
    return FindChar(list, id, UserChar::stLock) != nullptr;
}
// Asks the list in data(), whereas isGetCharacters asks the stored list.
bool UserData::isUserData_GetCharacters(int32_t id) {
    return Get_UI_GetCharacters(id) != nullptr;
}
bool UserData::isUserData_UnLockCharacters(int32_t id) {
    return Get_UI_UnlockCharacters(id) != nullptr;
}
bool UserData::isUserData_LockCharacters(int32_t id) {
    return Get_UI_LockCharacters(id) != nullptr;
}

// Scans the character table, not the player's collection, so it also answers for characters the
// player does not own. 0 stands for an unknown key.
int32_t UserData::FindCharID(const std::string& key) const {
    for (const CharInfoDataClass* row : SaveTables::CharInfoRows())
        if (SavedRows::Text(row->CharName_Reference) == key) return row->char_id;
    return 0;
}

// The state change is made on a copy and takes effect through set_CharList. The result tells
// whether the character was in the unlocked state: a second call for the same id returns false and
// writes nothing.
bool UserData::Change_UnLock_To_Get(int32_t id) {
    ::cCharList list = CharList();
    UserChar* c = FindChar(list.ListChar, id, UserChar::stUnLock);
    if (!c) return false;
    c->strCharType = UserChar::stGet;
    set_CharList(list);
    return true;
}

void UserData::Change_Lock_To_Get(int32_t id) {
    ::cCharList list = CharList();
    // A character that is not locked is left alone; the list is written back either way.
    if (UserChar* c = FindChar(list.ListChar, id, UserChar::stLock)) c->strCharType = UserChar::stGet;
    set_CharList(list);
}

void UserData::Change_Lock_To_Unlock(int32_t id) {
    ::cCharList list = CharList();
    if (UserChar* c = FindChar(list.ListChar, id, UserChar::stLock)) c->strCharType = UserChar::stUnLock;
    set_CharList(list);
    // Of the three state changes, this one also sends the save to the cloud at once.
    SaveData();
}

// a_nGetCount is added as experience, and only to a character in the stGet state.
void UserData::LevelUpGetChar(int32_t a_CharID, int32_t a_nGetCount) {
    ::cCharList list = CharList();
    if (UserChar* c = FindChar(list.ListChar, a_CharID, UserChar::stGet)) CalcCharData(*c, a_nGetCount);
    set_CharList(list);
}

// Climbs while the experience covers the need of the level, never past the character's MaxLV; a level whose
// need is 0 (no column in the level table) is not climbed, so the loop always ends.
void UserData::CalcCharData(UserChar& uchar, int32_t a_nCount) const {
    // At the cap there is nothing left to climb to, so experience and need are held at 0 and the
    // count is dropped.
    const int32_t maxLevel = SaveTables::CharMaxLevel(uchar);
    if (uchar.CharLevel >= maxLevel) {
        uchar.CharCurrentExp = 0;
        uchar.CharCurrentNeedExp = 0;
        return;
    }
    const std::string key =
        uchar.CharData ? SavedRows::Text(uchar.CharData->CharName_Reference) : std::string();
    // The sum is taken in 64 bits so that a large count cannot overflow before the loop takes it
    // apart.
    int64_t exp = static_cast<int64_t>(uchar.CharCurrentExp) + a_nCount;
    int32_t need = SaveTables::CharNeedLV(key, uchar.CharLevel);
    // With needs of 10 at level 1, 20 at level 2 and 30 at level 3, a level 1 character with 5
    // experience that gains 30 has 35, pays 10 and then 20, and stops at level 3 with 5 left.
    while (need > 0 && exp >= need) {
        exp -= need;
        uchar.CharLevel += 1;
        // Reaching the cap discards the leftover experience, which leaves the same state as the
        // early return above.
        if (uchar.CharLevel >= maxLevel) {
            exp = 0;
            uchar.CharCurrentNeedExp = 0;
            break;
        }
        need = SaveTables::CharNeedLV(key, uchar.CharLevel);
    }
    // A negative count can take the value below zero but never lowers the level; the clamp keeps
    // the cast in range.
    uchar.CharCurrentExp = static_cast<int32_t>(
        std::clamp<int64_t>(exp, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Adds an unfinished entry for each table code the player lacks and leaves existing entries, with
// their bFinish, untouched. It can therefore run after every load or save to pick up new table
// rows.
void UserData::AddEventList() {
    const ::cEvent stored = Event();
    ::cEvent record = stored;
    // Looks in the record as it was on entry, not in the one being extended, so the entries pushed
    // below do not affect the test.
    auto storedHas = [&](const std::string& code) {
        for (const auto& e : stored.UserEventCode)
            if (CaseFormMatches(SavedRows::Text(e.eventcode.code), code)) return true;
        return false;
    };
    for (const EventDataClass* row : SaveTables::EventRows()) {
        if (record.UserEventCode.empty() || !storedHas(SavedRows::Text(row->code)))
            record.UserEventCode.push_back(CreateUserMyEvent(*row));
    }
    set_Event(record);
}

UserMyEvent UserData::CreateUserMyEvent(const EventDataClass& row) {
    UserMyEvent e;
    e.bFinish = false;
    // The whole row is copied into the entry, so later table changes do not reach it.
    e.eventcode = row;
    return e;
}

std::optional<UserMyEvent> UserData::GetUserMyEvent(const std::string& code) const {
    ::cEvent record = Event();
    // Returns a copy because the pointer refers to the local record.
    if (const UserMyEvent* e = GetUserMyEvent(record, code)) return *e;
    return std::nullopt;
}

// The pointer goes into the caller's record; to keep an edit, the caller passes that record to
// set_Event.
UserMyEvent* UserData::GetUserMyEvent(::cEvent& record, const std::string& code) {
    for (auto& e : record.UserEventCode)
        if (CaseFormMatches(SavedRows::Text(e.eventcode.code), code)) return &e;
    return nullptr;
}

// Takes the idcode of the row whose num equals the drawn number. With an empty table, or no row of
// that number, MyID is left as it was.
void UserData::SetMyID() {
    const auto rows = SaveTables::FriendRows();
    if (!rows.empty()) {
        const int32_t drawn = eng::Random::Range(0, static_cast<int32_t>(rows.size()));
        for (const auto& row : rows) {
            if (row.num == drawn) {
                set_MyID(row.idcode);
                break;
            }
        }
    }
    eng::Debug::Log("MyID " + MyID());
}

// True for a code of the friend table other than the player's own, which is ruled out first in
// both case forms.
bool UserData::isFriendCode(const std::string& a_strCode) const {
    const std::string mine = MyID();
    if (a_strCode == Lower(mine) || a_strCode == Upper(mine)) return false;
    for (const auto& row : SaveTables::FriendRows())
        if (CaseFormMatches(row.idcode, a_strCode)) return true;
    return false;
}

bool UserData::isThreeFriend(const std::string& code) const {
    for (const auto& place : Event().strThreeFriend)
        if (place && CaseFormMatches(*place, code)) return true;
    return false;
}

// Fills the first free place. When all are taken, nothing is written and the caller is not told,
// so GetThreeFriend has to be asked beforehand.
void UserData::SetThreeFriend(const std::string& code) {
    ::cEvent record = Event();
    for (auto& place : record.strThreeFriend) {
        if (!place) {
            // Stored in upper case; isThreeFriend then finds it from an all-lower or all-upper
            // text.
            place = Upper(code);
            set_Event(record);
            return;
        }
    }
}

// Counts the filled places, wherever they stand.
int32_t UserData::GetThreeFriend() const {
    int32_t n = 0;
    for (const auto& place : Event().strThreeFriend)
        if (place) ++n;
    return n;
}
