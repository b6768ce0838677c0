#include "data/StartLevelData.h"

#include "engine/core/Debug.h"
#include "engine/res/Resources.h"

bool StartLevelDataClass::Read(TableParser& p) {
    return p.Int("Turn", Turn) && p.Int("Tutorial", Tutorial) && p.Int("Easy", Easy) &&
           p.Int("Normal", Normal) && p.Int("Hard", Hard) && p.Int("VeryHard", VeryHard) &&
           p.Int("Freeze", Freeze) && p.Int("LongBar", LongBar) && p.Int("Moving", Moving) &&
           p.Int("PowerBox", PowerBox) && p.Int("Rotation", Rotation) && p.Int("SkillBox", SkillBox) &&
           p.Int("BlackHole", BlackHole) && p.Int("Stage2x3x", Stage2x3x);
}

bool RootStartLevelData::Read(TableParser& p, const nlohmann::json& j) {
    return p.ReadList(j, "StartLevelClass", "ListStartLevelData", StartLevelClass.ListStartLevelData);
}

bool StartLevelData::LoadData() {
    strFileName = "JsonData/start_level";
    eng::Debug::Log("Load data " + strFileName);
    ClearError();
    _txtFile = eng::Resources::LoadText(strFileName);
    if (!_txtFile) {
        Empty();
        return Failed("table start_level: resource " + strFileName + " is missing");
    }
    return ReadJson(*_txtFile);
}

bool StartLevelData::ReadJson(std::string_view json) {
    ClearError();
    rootData = RootStartLevelData{};
    dicData.Clear();
    TableParser parser("start_level");
    auto root = GetInfo<RootStartLevelData>(json, parser);
    if (!root) return Failed(parser.error());
    rootData = std::move(*root);
    const auto& rows = rootData.StartLevelClass.ListStartLevelData;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!dicData.Add(rows[i].Turn, &rows[i])) {
            parser.FailRow(i, "Turn " + TableParser::KeyText(rows[i].Turn) + " repeats an earlier row");
            rootData = RootStartLevelData{};
            dicData.Clear();
            return Failed(parser.error());
        }
    }
    return true;
}
