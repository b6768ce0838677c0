/*
 * Reads the weighted coin amounts and indexes them by GoldResult. ReadJson parses into a temporary
 * root, moves it to rootData and then builds dicData from the rows there. Any parse error or
 * repeated amount empties both members and makes the read fail, so no half-filled table remains.
 */
#include "data/RandomGoldData.h"

// Stops at the first column that fails, so GoldResult_Prob is read only after GoldResult
// succeeded.
bool RadomGoldData::Read(TableParser& p) {
    return p.Int("GoldResult", GoldResult) && p.Int("GoldResult_Prob", GoldResult_Prob);
}

bool RootRandomGoldData::Read(TableParser& p, const nlohmann::json& j) {
    return p.ReadList(j, "RandomGoldDataClass", "ListRadomGoldData", RandomGoldDataClass.ListRadomGoldData);
}

bool RandomGoldData::LoadData() {
    return LoadTable("randomgold_Prob");
}

bool RandomGoldData::ReadJson(std::string_view json) {
    // Error, rows and index are reset before parsing, so a failed read cannot leave results of an
    // earlier one behind.
    ClearError();
    rootData = RootRandomGoldData{};
    dicData.Clear();
    TableParser parser("randomgold_Prob");
    auto root = GetInfo<RootRandomGoldData>(json, parser);
    if (!root) return Failed(parser.error());
    rootData = std::move(*root);
    const auto& rows = rootData.RandomGoldDataClass.ListRadomGoldData;
    for (size_t i = 0; i < rows.size(); ++i) {
        // One amount may have one row only: a second row for 100 coins is a fault, not extra
        // weight for 100.
        if (!dicData.Add(rows[i].GoldResult, &rows[i])) {
            parser.FailRow(
                i, "GoldResult " + TableParser::KeyText(rows[i].GoldResult) + " repeats an earlier row");
            rootData = RootRandomGoldData{};
            // Cleared along with the rows, because the keys added so far were given addresses of
            // rows that no longer exist.
            dicData.Clear();
            return Failed(parser.error());
        }
    }
    return true;
}
