/*
 * Reads the coin prices of the start-turn options and indexes them by IDX. ReadJson parses into a
 * temporary root, moves it into rootData and then adds every row to dicData. A parse error or a
 * repeated IDX empties both members and fails the read, so a price can never be ambiguous.
 */
#include "data/StartLevelGoldData.h"

// The columns are read left to right and the first failure ends the chain, so Wafer is read last.
bool StartGoldDataClass::Read(TableParser& p) {
    return p.Int("IDX", IDX) && p.Int("Pipe", Pipe) && p.Int("Sugar", Sugar) && p.Int("Arrow", Arrow) &&
           p.Int("Wafer", Wafer);
}

bool RootStartGoldData::Read(TableParser& p, const nlohmann::json& j) {
    return p.ReadList(j, "StartGoldClass", "ListStartGoldData", StartGoldClass.ListStartGoldData);
}

bool StartLevelGoldData::LoadData() {
    return LoadTable("start_level_gold");
}

bool StartLevelGoldData::ReadJson(std::string_view json) {
    ClearError();
    rootData = RootStartGoldData{};
    // The index goes together with the rows it was built from; neither survives into a new read.
    dicData.Clear();
    TableParser parser("start_level_gold");
    auto root = GetInfo<RootStartGoldData>(json, parser);
    if (!root) return Failed(parser.error());
    rootData = std::move(*root);
    const auto& rows = rootData.StartGoldClass.ListStartGoldData;
    for (size_t i = 0; i < rows.size(); ++i) {
        // IDX joins this table to start_level_turn, so a second row with the same IDX would give
        // one option two prices.
        if (!dicData.Add(rows[i].IDX, &rows[i])) {
            parser.FailRow(i, "IDX " + TableParser::KeyText(rows[i].IDX) + " repeats an earlier row");
            // After this line rows is an empty list, so the message has to be built beforehand.
            rootData = RootStartGoldData{};
            dicData.Clear();
            return Failed(parser.error());
        }
    }
    return true;
}
