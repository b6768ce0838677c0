/*
 * Reads the game's data tables on behalf of the saved state. Apart from the level-need lookup,
 * which the manager answers itself, each query takes one reader from the manager and gives an
 * empty list, null, 0, false or nullopt when that reader is not loaded; the one exception is start
 * turn 1, which passes without a table. Character and event rows come back as pointers that do not
 * own their rows, while friend and stage rows are copied into small structs.
 */
#include "save/SaveTables.h"

#include <algorithm>

#include "data/CharInfoData.h"
#include "data/DataMgr.h"
#include "data/EventData.h"
#include "data/FriendData.h"
#include "data/StageData.h"
#include "data/StartLevelGoldData.h"
#include "data/StartLevelTurnData.h"
#include "data/UserRewardData.h"
#include "save/UserChar.h"

namespace {

// The manager, when one with loaded readers exists; the saved state never makes one of its own.
DataMgr* Tables() {
    return DataMgr::Instance();
}

template <class Row, class Reader>
std::vector<const Row*> RowsOf(const eng::Ref<Reader>& reader) {
    // Copies only the pointers, in the order the dictionary walks its entries; the rows stay with
    // the reader.
    std::vector<const Row*> out;
    if (!reader) return out;
    out.reserve(reader->dicData.Count());
    for (const auto& [key, row] : reader->dicData)
        out.push_back(row);
    return out;
}

// The start-turn and start-gold rows share their per-mode columns.
template <typename Row>
std::optional<int32_t> ModeColumn(const Row* row, const std::string& mode) {
    // Callers pass the result of Find straight in, so a missing row arrives here as null and
    // becomes nullopt.
    if (!row) return std::nullopt;
    if (mode == "Pipe") return row->Pipe;
    if (mode == "Sugar") return row->Sugar;
    if (mode == "Arrow") return row->Arrow;
    if (mode == "Wafer") return row->Wafer;
    return std::nullopt;
}

}  // namespace

std::vector<const CharInfoDataClass*> SaveTables::CharInfoRows() {
    return RowsOf<CharInfoDataClass>(Tables()->DataCharInfo);
}

const CharInfoDataClass* SaveTables::CharInfo(int32_t char_id) {
    const auto& reader = Tables()->DataCharInfo;
    return reader ? reader->dicData.Find(char_id) : nullptr;
}

int32_t SaveTables::CharMaxLevel(const UserChar& character) {
    if (!character.CharData) return 0;
    // The saved copy of the row supplies only the id; the level cap comes from the loaded table,
    // so a changed MaxLV also reaches characters saved earlier.
    const CharInfoDataClass* row = CharInfo(character.CharData->char_id);
    return row ? row->MaxLV : 0;
}

int32_t SaveTables::CharNeedLV(const std::string& charKey, int32_t level) {
    return Tables()->GetCharNeedLV(charKey, level);
}

std::vector<const EventDataClass*> SaveTables::EventRows() {
    return RowsOf<EventDataClass>(Tables()->DataEvent);
}

std::vector<SaveTables::FriendRow> SaveTables::FriendRows() {
    std::vector<FriendRow> out;
    const auto& reader = Tables()->DataFriend;
    if (!reader) return out;
    for (const auto& row : reader->rootData.FriendCodeClass.ListFriendCodeData)
        out.push_back({row.num, row.idcode});
    return out;
}

std::vector<SaveTables::StageRow> SaveTables::StageRows() {
    std::vector<StageRow> out;
    // RowsOf gives an empty list for a missing reader, so the loop needs no check of its own.
    for (const StageModeDataClass* row : RowsOf<StageModeDataClass>(Tables()->DataStage))
        out.push_back({row->stage_mode, row->unlock, row->unlocklevel});
    return out;
}

std::optional<int32_t> SaveTables::StartTurn(int32_t IDX, const std::string& mode) {
    const auto& reader = Tables()->DataStartLevelTurn;
    return reader ? ModeColumn(reader->dicData.Find(IDX), mode) : std::nullopt;
}

std::optional<int32_t> SaveTables::StartGold(int32_t IDX, const std::string& mode) {
    const auto& reader = Tables()->DataStartLevelGold;
    return reader ? ModeColumn(reader->dicData.Find(IDX), mode) : std::nullopt;
}

bool SaveTables::IsStartTurn(const std::string& mode, int32_t turn) {
    // Turn 1 is open in every mode, even when the table is missing or the mode is unknown.
    if (turn == 1) return true;
    const auto& reader = Tables()->DataStartLevelTurn;
    if (!reader || turn < 1) return false;
    // Rows without the column count as 1. With columns 1, 5 and 10 the top is 10, so turn 7 passes
    // although no row holds it, and 11 fails.
    int32_t top = 1;
    for (const auto& [idx, row] : reader->dicData)
        top = std::max(top, ModeColumn(row, mode).value_or(1));
    return turn <= top;
}

std::optional<int32_t> SaveTables::TopUserLevel() {
    const auto& reader = Tables()->DataUserReward;
    // The empty check must come first, because back() on an empty vector is undefined.
    if (!reader || reader->rootData.UserRewardClass.ListUserRewardData.empty()) return std::nullopt;
    return reader->rootData.UserRewardClass.ListUserRewardData.back().user_level;
}
