#include "data/CharInfoData.h"

#include "data/CharColumns.h"

bool RootCharInfoData::Read(TableParser& p, const nlohmann::json& j) {
    return p.ReadList(j, "CharInfoClass", "ListCharInfoData", CharInfoClass.ListCharInfoData);
}

bool CharInfoData::LoadData() {
    return LoadTable("char_Info");
}

bool CharInfoData::ReadJson(std::string_view json) {
    ClearError();
    rootData = RootCharInfoData{};
    dicData.Clear();
    TableParser parser("char_Info");
    auto root = GetInfo<RootCharInfoData>(json, parser);
    if (!root) return Failed(parser.error());
    rootData = std::move(*root);
    const auto& rows = rootData.CharInfoClass.ListCharInfoData;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!dicData.Add(rows[i].char_id, &rows[i])) {
            parser.FailRow(i, "char_id " + TableParser::KeyText(rows[i].char_id) + " repeats an earlier row");
            rootData = RootCharInfoData{};
            dicData.Clear();
            return Failed(parser.error());
        }
    }
    return true;
}

int32_t CharInfoData::GetCharMaxLevel(const CharInfoDataClass* charData) const {
    return charData ? GetCharMaxLevelById(charData->char_id) : 0;
}

int32_t CharInfoData::GetCharMaxLevelById(int32_t charId) const {
    const CharInfoDataClass* row = dicData.Find(charId);
    return row ? row->MaxLV : 0;
}

std::string CharInfoData::GetSprName(const std::optional<std::string>& nameKey) {
    return CharColumns::SpriteName(nameKey);
}
