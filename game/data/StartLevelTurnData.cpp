/*
 * Reads the start turns of the options and indexes them by IDX. The path is text, temporary root,
 * rootData, then dicData, with the old state cleared first. One parse error or repeated IDX
 * refuses the whole table and leaves it empty, with the fault kept as the load error.
 */
#include "data/StartLevelTurnData.h"

// A column that fails ends the read of the row; the values of the columns after it are then not
// set from the file.
bool StartTurnDataClass::Read(TableParser& p) {
    return p.Int("IDX", IDX) && p.Int("Pipe", Pipe) && p.Int("Sugar", Sugar) && p.Int("Arrow", Arrow) &&
           p.Int("Wafer", Wafer);
}

bool RootStartTurnData::Read(TableParser& p, const nlohmann::json& j) {
    return p.ReadList(j, "StartTurnClass", "ListStartTurnData", StartTurnClass.ListStartTurnData);
}

bool StartLevelTurnData::LoadData() {
    return LoadTable("start_level_turn");
}

bool StartLevelTurnData::ReadJson(std::string_view json) {
    ClearError();
    rootData = RootStartTurnData{};
    dicData.Clear();
    TableParser parser("start_level_turn");
    // An empty result means the text did not parse as this table, and the parser then holds the
    // reason.
    auto root = GetInfo<RootStartTurnData>(json, parser);
    if (!root) return Failed(parser.error());
    rootData = std::move(*root);
    const auto& rows = rootData.StartTurnClass.ListStartTurnData;
    for (size_t i = 0; i < rows.size(); ++i) {
        // Uniqueness is by IDX alone: two options may start at the same turn.
        if (!dicData.Add(rows[i].IDX, &rows[i])) {
            parser.FailRow(i, "IDX " + TableParser::KeyText(rows[i].IDX) + " repeats an earlier row");
            rootData = RootStartTurnData{};
            // Emptied in step with rootData, since the addresses given to the index pointed into
            // the rows just dropped.
            dicData.Clear();
            return Failed(parser.error());
        }
    }
    return true;
}
