/*
 * Reads the in-app product table into rows and indexes them by ID. LoadData hands the table name
 * to LoadTable, and ReadJson turns the text into rows in rootData, then fills dicData from them. A
 * table is taken whole or not at all: a parse error or a repeated ID leaves both members empty and
 * the error recorded.
 */
#include "data/InappData.h"

// The && chain stops at the first column that fails, so a false result can leave the later fields
// unread.
bool InappData::InAppDataClass::Read(TableParser& p) {
    return p.Text("ID", ID) && p.Int("JellyBean", JellyBean) && p.Text("PriceUSD", PriceUSD) &&
           p.Text("PriceKRW", PriceKRW);
}

bool InappData::RootInAppData::Read(TableParser& p, const nlohmann::json& j) {
    return p.ReadList(j, "InappClass", "ListInappData", InappClass.ListInappData);
}

bool InappData::LoadData() {
    return LoadTable("Inapp");
}

bool InappData::ReadJson(std::string_view json) {
    ClearError();
    rootData = InappData::RootInAppData{};
    dicData.Clear();
    TableParser parser("Inapp");
    auto root = GetInfo<InappData::RootInAppData>(json, parser);
    if (!root) return Failed(parser.error());
    rootData = std::move(*root);
    // Rows are indexed only after the move, so the addresses passed to dicData are those of the
    // rows that rootData holds.
    const auto& rows = rootData.InappClass.ListInappData;
    for (size_t i = 0; i < rows.size(); ++i) {
        // A "dummy" row stays in the list and keeps its position but gets no key, so several of
        // them are no duplicate.
        if (rows[i].ID == "dummy") continue;
        if (!dicData.Add(rows[i].ID, &rows[i])) {
            // The fault must be noted before the reset below, since rows refers into rootData.
            parser.FailRow(i, "ID " + TableParser::KeyText(rows[i].ID) + " repeats an earlier row");
            rootData = InappData::RootInAppData{};
            dicData.Clear();
            return Failed(parser.error());
        }
    }
    return true;
}
