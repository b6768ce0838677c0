/*
 * Loads the "Exp_Level" table: the rows are parsed into a separate root, moved into rootData and
 * then indexed by turn.
 */
#include "data/ExpLevelData.h"

bool ExpLevelDataClass::Read(TableParser& p) {
    return p.Int("turn", turn) && p.Float("turnexp_private", turnexp_private) &&
           p.Float("turnexp_sum", turnexp_sum);
}

bool RootExpLevelData::Read(TableParser& p, const nlohmann::json& j) {
    return p.ReadList(j, "ExpLevelClass", "ListExpLevelData", ExpLevelClass.ListExpLevelData);
}

bool ExpLevelData::LoadData() {
    return LoadTable("Exp_Level");
}

bool ExpLevelData::ReadJson(std::string_view json) {
    ClearError();
    rootData = RootExpLevelData{};
    dicData.Clear();
    TableParser parser("Exp_Level");
    auto root = GetInfo<RootExpLevelData>(json, parser);
    if (!root) return Failed(parser.error());
    // The move comes before the indexing, so the addresses given to dicData belong to the vector
    // that this object keeps.
    rootData = std::move(*root);
    const auto& rows = rootData.ExpLevelClass.ListExpLevelData;
    for (size_t i = 0; i < rows.size(); ++i) {
        // For turns 1, 2, 2 the third row fails with index 2, and the table ends up empty.
        if (!dicData.Add(rows[i].turn, &rows[i])) {
            parser.FailRow(i, "turn " + TableParser::KeyText(rows[i].turn) + " repeats an earlier row");
            rootData = RootExpLevelData{};
            dicData.Clear();
            return Failed(parser.error());
        }
    }
    return true;
}
