/*
 * Loads the rewards keyed by total score. ReadJson parses into a fresh root, moves it into
 * rootData and then indexes the rows in dicData by their total.
 */
#include "data/TotalRewardData.h"

bool TotalRewardDataClass::Read(TableParser& p) {
    return p.Int("total", total) && p.Int("gold", gold) && p.Int("cash", cash) &&
           p.Int("silverbox", silverbox) && p.Int("goldbox", goldbox) && p.Int("rainbowbox", rainbowbox) &&
           p.Int("Mode", Mode);
}

bool RootTotalRewardData::Read(TableParser& p, const nlohmann::json& j) {
    return p.ReadList(j, "TotalRewardClass", "ListTotalRewardData", TotalRewardClass.ListTotalRewardData);
}

bool TotalRewardData::LoadData() {
    return LoadTable("total_reward");
}

bool TotalRewardData::ReadJson(std::string_view json) {
    ClearError();
    // Emptied before parsing, so a failed read leaves no rows of an earlier load.
    rootData = RootTotalRewardData{};
    dicData.Clear();
    TableParser parser("total_reward");
    auto root = GetInfo<RootTotalRewardData>(json, parser);
    if (!root) return Failed(parser.error());
    rootData = std::move(*root);
    const auto& rows = rootData.TotalRewardClass.ListTotalRewardData;
    for (size_t i = 0; i < rows.size(); ++i) {
        // A refused key rejects the whole table: a second total of 100 in the third row reports
        // row 3 and empties both containers.
        if (!dicData.Add(rows[i].total, &rows[i])) {
            parser.FailRow(i, "total " + TableParser::KeyText(rows[i].total) + " repeats an earlier row");
            rootData = RootTotalRewardData{};
            dicData.Clear();
            return Failed(parser.error());
        }
    }
    return true;
}
