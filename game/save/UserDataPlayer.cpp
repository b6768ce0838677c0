// Player state operations and the creation of a new player.
#include <algorithm>
#include <limits>

#include "common/LoginTouchTarget.h"
#include "common/PlayGSSwitch.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsBatch.h"
#include "save/SaveTables.h"
#include "save/SavedRows.h"
#include "save/UserData.h"
#include "save/UserDataCloud.h"

namespace {

// On overflow both operands have the same sign, so the sign of b alone tells which limit was
// passed: the maximum plus 5 stays at the maximum.
int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return sum;
}

int32_t ClampToInt32(int64_t v) {
    if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

// The start tables are asked only for these modes; GetStageTurn and GetStageGold fall back to
// defaults for others, including an empty mode.
bool IsStageMode(const std::string& mode) {
    return mode == UserData::strStageSugar || mode == UserData::strStageWafer ||
           mode == UserData::strStagePipe || mode == UserData::strStageArrow;
}

}  // namespace

// The amount is a change to the balance, not the new balance; a negative one takes coins away.
// SetJellyBean works alike.
void UserData::SetCoin(int64_t amount) {
    set_Coin(SaturatingAdd(Coin(), amount));
}

void UserData::SetJellyBean(int64_t amount) {
    set_JellyBean(SaturatingAdd(JellyBean(), amount));
}

// Adds experience only; turning it into levels is left to RaiseLevels. At the top level the
// experience is held at 0.
void UserData::SetUserLevel(int32_t a_GetLevelExp) {
    auto top = SaveTables::TopUserLevel();
    if (top && UserLevel() == *top) {
        set_CurrentLevelExp(0);
        return;
    }
    // Summed in 64 bits and clamped, so a large gain stops at the int32 limit instead of wrapping.
    set_CurrentLevelExp(ClampToInt32(static_cast<int64_t>(CurrentLevelExp()) + a_GetLevelExp));
}

// needOf gives the experience needed to leave a level. With needs of 100 and 150 for levels 1 and
// 2, level 1 with 260 experience becomes level 3 with 10 left. A need of 0 or less stops the
// climb, which keeps the loop finite.
UserData::LevelProgress UserData::RaiseLevels(int32_t top, const std::function<int32_t(int32_t)>& needOf) {
    LevelProgress p{UserLevel(), CurrentLevelExp(), 0};
    p.need = needOf(p.level);
    // Each step writes experience and level separately; the batch groups these writes so that the
    // two go out together.
    eng::PrefsBatch batch;
    while (p.level < top && p.need > 0 && p.exp >= p.need) {
        p.exp -= p.need;
        ++p.level;
        set_CurrentLevelExp(p.exp);
        set_UserLevel(p.level);
        // Leaves before needOf is asked about the top level, so the returned need is still that of
        // the last level climbed.
        if (p.level >= top) break;
        p.need = needOf(p.level);
    }
    batch.Commit();
    return p;
}

// Overwrites without comparing: a lower score replaces a higher one, so the caller decides whether
// it is a best. The value goes both to the current-stage field and to the entry of that mode,
// inside one batch to keep them in step.
void UserData::SetUserBestScore(int32_t a_BestScore) {
    eng::PrefsBatch batch;
    set_StartStageBestLevel(std::to_string(a_BestScore));
    const std::string stage = StartStage();
    ::cStageMode modes = StageMode();
    for (auto& mode : modes.listStageMode) {
        // StageName is optional, and an empty optional never equals a string, so entries without a
        // name are passed over.
        if (mode.StageName == stage) {
            mode.StageBestLevel = a_BestScore;
            break;
        }
    }
    set_StageMode(modes);
}

int32_t UserData::GetCurrentModeBestScore() const {
    const std::string stage = StartStage();
    for (const auto& mode : StageMode().listStageMode)
        if (mode.StageName == stage) return mode.StageBestLevel;
    // A stage with no entry counts as 0, the same as one never scored.
    return 0;
}

int32_t UserData::GetTotalScore() const {
    // Added up in 64 bits so that many large scores cannot wrap before the clamp.
    int64_t total = 0;
    for (const auto& mode : StageMode().listStageMode)
        total += mode.StageBestLevel;
    return ClampToInt32(total);
}

// Puts the run back to table row 0 and unlocks the turn. StartStage must already be set, because
// GetStageTurn picks the starting turn by the current mode.
void UserData::Turn_1_UserData() {
    eng::PrefsBatch batch;
    set_StartStageTurnIDX(0);
    set_StartStageTurnLock(strUnLock);
    set_StartStageTurn(std::to_string(GetStageTurn(0)));
}

// The result is 1 both for a mode outside the four known ones, silently, and for a missing table
// row, with a warning.
int32_t UserData::GetStageTurn(int32_t a_IDX) const {
    const std::string mode = StartStage();
    if (!IsStageMode(mode)) return 1;
    if (auto turn = SaveTables::StartTurn(a_IDX, mode)) return *turn;
    eng::Debug::LogWarning("start_level_turn has no row " + std::to_string(a_IDX));
    return 1;
}

// Same lookup as GetStageTurn, but with 0 as the fallback, so a missing row gives no gold.
int32_t UserData::GetStageGold(int32_t a_IDX) const {
    const std::string mode = StartStage();
    if (!IsStageMode(mode)) return 0;
    if (auto gold = SaveTables::StartGold(a_IDX, mode)) return *gold;
    eng::Debug::LogWarning("start_level_gold has no row " + std::to_string(a_IDX));
    return 0;
}

// One write: a kill part-way leaves either the old store or the whole new player.
void UserData::CreateUserData() {
    eng::PrefsBatch batch;
    // The wipe has to come first: CreateStartStage keeps a StartStage it finds, and CreateCharItem
    // and AddEventList append to what is stored, so old data would mix into the new player.
    eng::PlayerPrefs::DeleteAll();
    set_JellyBean(0);
    set_Coin(0);
    SetMyID();
    set_UserLevel(1);
    SetLanguage();
    set_CurrentLevelExp(0);
    CreateStartStage();
    set_StartStageTurnLock(strUnLock);
    set_StartStageTurn("1");
    set_StartStageBestLevel("0");
    set_StartStageTurnIDX(0);
    CreateCharList();
    CreateTabCharList();
    CreateEvent();
    // Runs after CreateEvent so that the table's codes are added to the new event record.
    Instance()->AddEventList();
    // Committed before the upload, so the new player is in the store when the cloud save starts.
    batch.Commit();
    if (!PlayGSSwitch::isJenkins()) UserDataCloud::SaveToCloud(kSlotName);
    LoginTouchTarget::CallTouchActive();
}

// Chooses KOR only when an engine exists and reports Korean; every other case, including no
// engine, gives ENG.
void UserData::SetLanguage() {
    eng::Debug::Log("Language " + Language());
    const bool korean = eng::Engine::Exists() && eng::Engine::Get().config().systemLanguage == "Korean";
    set_Language(korean ? "KOR" : "ENG");
    eng::Debug::Log(korean ? "korean " : "English ");
}

// Builds the list from an empty one, so scores and locks of an earlier list are not carried over.
void UserData::CreateStartStage() {
    ::cStageMode modes;
    for (const auto& row : SaveTables::StageRows()) {
        // The first row with a mode name becomes the start stage, but only when none is stored. A
        // repair that rebuilds the modes thus keeps the player's chosen stage.
        if (StartStage().empty()) set_StartStage(row.stage_mode);
        UserStageMode mode;
        mode.StageName = row.stage_mode;
        mode.StageBestLevel = 0;
        mode.stageLock = row.unlock;
        mode.nStageUnLockLevel = row.unlocklevel;
        modes.listStageMode.push_back(std::move(mode));
    }
    set_StageMode(modes);
}

// Brings an existing profile up to a stage table that has grown. Known modes keep their score and
// lock, and the store is written only when something was added.
void UserData::AddMissingStageModes() {
    ::cStageMode modes = StageMode();
    bool added = false;
    for (const auto& row : SaveTables::StageRows()) {
        bool known = false;
        // Checks the list being extended, so a mode named in two rows is added once.
        for (const UserStageMode& m : modes.listStageMode)
            known = known || m.StageName == row.stage_mode;
        if (known) continue;
        UserStageMode mode;
        mode.StageName = row.stage_mode;
        mode.StageBestLevel = 0;
        // Added as locked whatever the row's unlock column says, unlike in CreateStartStage.
        mode.stageLock = strLock;
        mode.nStageUnLockLevel = row.unlocklevel;
        modes.listStageMode.push_back(std::move(mode));
        added = true;
    }
    if (added) set_StageMode(modes);
}

// Appends one entry per table row, so it expects the stored list to be empty: CreateUserData wipes
// the store first, and RepairProfile calls it only when the key is absent.
void UserData::CreateCharList() {
    for (const CharInfoDataClass* row : SaveTables::CharInfoRows()) {
        const std::string condition = SavedRows::Text(row->Unlock_condition);
        std::string state = UserChar::stLock;
        if (condition == strGetFirst)
            state = UserChar::stGet;
        else if (condition == "Unlock" || (condition == strPackage && row->UserRewards == 1))
            state = UserChar::stUnLock;
        CreateCharItem(*row, state);
    }
    // Copies the finished list into data(), where the Get_UI_ lookups search.
    Instance()->data().Charlist = CharList().ListChar;
}

// Reads the whole list, appends a level 1 entry and writes the list back. There is no check for an
// entry with the same character.
void UserData::CreateCharItem(const CharInfoDataClass& a_data, const std::string& a_strCharType) {
    ::cCharList list = CharList();
    UserChar c;
    c.strCharType = a_strCharType;
    c.CharData = a_data;
    c.CharCurrentExp = 0;
    c.CharCurrentNeedExp = 0;
    c.CharLevel = 1;
    eng::Debug::Log("char1.CharData " + SavedRows::Text(a_data.CharName_Reference));
    eng::Debug::Log("char1.strCharType " + a_strCharType);
    list.ListChar.push_back(std::move(c));
    set_CharList(list);
}

// Makes three decks of four slots, with nTabPos 0 to 3, and marks deck 1 as the current one.
void UserData::CreateTabCharList() {
    ::cTabCharList decks = TabCharList();
    decks.UserStartCharListNum = 1;
    for (auto* deck : {&decks.TabUserChar1, &decks.TabUserChar2, &decks.TabUserChar3}) {
        // Cleared first, so that a second run gives four slots again and not eight.
        deck->clear();
        for (int32_t pos = 0; pos < 4; ++pos) {
            TabUser slot;
            slot.nTabPos = pos;
            deck->push_back(std::move(slot));
        }
    }
    set_TabCharList(decks);
}

void UserData::CreateEvent() {
    ::cEvent record = Event();
    // Resets only this flag; whatever else the record holds is written back unchanged.
    record.bFriendCode = false;
    set_Event(record);
}

void UserData::SaveData() {
    if (!PlayGSSwitch::isJenkins()) UserDataCloud::SaveToCloud(kSlotName);
}

// Writes the values held in data() into the store, then fills the gaps.
void UserData::SaveUserData() {
    eng::Debug::Log("save start");
    eng::PrefsBatch batch;
    UserDataClass& mirror = Instance()->data();
    for (int i = 0; i < kPrefCount; ++i) {
        const auto pref = static_cast<ePlayerPref>(i);
        // A pref without a mirror field, or whose field is empty, keeps its stored value.
        if (auto field = MirrorField(pref); field && mirror.*field) SavePlayPref(GetStr(pref), mirror.*field);
    }
    // The larger revision wins, so the number cannot go back: 7 in data() and 9 in the store give
    // 9.
    set_SaveRevision(std::max(mirror.Revision, SaveRevision()));
    // Follows the copying so that only values lacking in both places get defaults.
    RepairProfile();
    eng::Debug::Log("save end");
    // Comes last because it extends the event record that the copying or the repair has just put
    // in place.
    Instance()->AddEventList();
}
