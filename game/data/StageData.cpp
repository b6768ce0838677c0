/*
 * Reads the stage mode table and indexes it by mode name. ReadJson resets the old state, parses
 * the text into a temporary root, moves that into rootData and adds each row to dicData under
 * stage_mode. A parse error or a repeated mode leaves rows and index empty and returns the
 * failure, so a mode can never resolve to one of two rows.
 */
#include "data/StageData.h"

// Reading ends at the first column that fails; stagefilename is reached only when the three before
// it were read.
bool StageModeDataClass::Read(TableParser& p) {
    return p.Text("stage_mode", stage_mode) && p.Text("unlock", unlock) &&
           p.Int("unlocklevel", unlocklevel) && p.Text("stagefilename", stagefilename);
}

bool RootStageModeData::Read(TableParser& p, const nlohmann::json& j) {
    return p.ReadList(j, "StageModeClass", "ListStageModeData", StageModeClass.ListStageModeData);
}

bool StageData::LoadData() {
    return LoadTable("stage_mode");
}

bool StageData::ReadJson(std::string_view json) {
    // Clears the last error first, so that LoadError speaks of this read only.
    ClearError();
    rootData = RootStageModeData{};
    dicData.Clear();
    TableParser parser("stage_mode");
    auto root = GetInfo<RootStageModeData>(json, parser);
    if (!root) return Failed(parser.error());
    rootData = std::move(*root);
    const auto& rows = rootData.StageModeClass.ListStageModeData;
    for (size_t i = 0; i < rows.size(); ++i) {
        // Keys are the mode names as written, and the row address passed belongs to rootData,
        // which is why the move came first.
        if (!dicData.Add(rows[i].stage_mode, &rows[i])) {
            parser.FailRow(
                i, "stage_mode " + TableParser::KeyText(rows[i].stage_mode) + " repeats an earlier row");
            // The rows already added are dropped too: the whole table is refused for one repeated
            // mode.
            rootData = RootStageModeData{};
            dicData.Clear();
            return Failed(parser.error());
        }
    }
    return true;
}
