/*
 * Loads the "Gold_Level" table and indexes it by turn. Both gold columns are read as given:
 * turngold_sum is not computed from turngold_private here.
 */
#include "data/GoldLevelData.h"

bool GoldLevelDataClass::Read(TableParser& p) {
    return p.Int("turn", turn) && p.Float("turngold_private", turngold_private) &&
           p.Float("turngold_sum", turngold_sum);
}

bool RootGoldLevelData::Read(TableParser& p, const nlohmann::json& j) {
    return p.ReadList(j, "GoldLevelClass", "ListGoldLevelData", GoldLevelClass.ListGoldLevelData);
}

// The result is passed straight up, because DataMgr::LoadData stops at the first reader that
// returns false and then asks it for LoadError().
bool GoldLevelData::LoadData() {
    return LoadTable("Gold_Level");
}

bool GoldLevelData::ReadJson(std::string_view json) {
    ClearError();
    rootData = RootGoldLevelData{};
    dicData.Clear();
    TableParser parser("Gold_Level");
    auto root = GetInfo<RootGoldLevelData>(json, parser);
    if (!root) return Failed(parser.error());
    rootData = std::move(*root);
    const auto& rows = rootData.GoldLevelClass.ListGoldLevelData;
    for (size_t i = 0; i < rows.size(); ++i) {
        // The row index passed to FailRow counts from 0, so turns 1, 1 fail at i = 1.
        if (!dicData.Add(rows[i].turn, &rows[i])) {
            parser.FailRow(i, "turn " + TableParser::KeyText(rows[i].turn) + " repeats an earlier row");
            rootData = RootGoldLevelData{};
            dicData.Clear();
            return Failed(parser.error());
        }
    }
    return true;
}
