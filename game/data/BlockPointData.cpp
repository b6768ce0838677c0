/*
 * Turns the table's plain JSON into typed rows and an index by blockname. LoadData has the base
 * decipher the resource and hand the text to ReadJson, which empties both members before parsing,
 * so a failed load leaves no old rows behind.
 */
#include "data/BlockPointData.h"

bool PointDataClass::Read(TableParser& p) {
    return p.Text("blockname", blockname) && p.Int("point_block", point_block);
}

bool RootPointData::Read(TableParser& p, const nlohmann::json& j) {
    return p.ReadList(j, "PointClass", "ListPointData", PointClass.ListPointData);
}

bool BlockPointData::LoadData() {
    return LoadTable("point_block");
}

bool BlockPointData::ReadJson(std::string_view json) {
    ClearError();
    rootData = RootPointData{};
    dicData.Clear();
    TableParser parser("point_block");
    auto root = GetInfo<RootPointData>(json, parser);
    if (!root) return Failed(parser.error());
    rootData = std::move(*root);
    const auto& rows = rootData.PointClass.ListPointData;
    for (size_t i = 0; i < rows.size(); ++i) {
        // Placeholder rows stay in the list but out of the index, so several "dummy" rows do not
        // count as a repeat.
        if (rows[i].blockname == "dummy") continue;
        if (!dicData.Add(rows[i].blockname, &rows[i])) {
            // The message reads rows[i], which lives in rootData, so it must be built before
            // rootData is emptied.
            parser.FailRow(
                i, "blockname " + TableParser::KeyText(rows[i].blockname) + " repeats an earlier row");
            rootData = RootPointData{};
            dicData.Clear();
            return Failed(parser.error());
        }
    }
    return true;
}
