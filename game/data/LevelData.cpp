#include "data/LevelData.h"

#include <array>

#include "data/CharColumns.h"

namespace {
// The character columns in CharColumns order.
const std::array<float cLevelData::*, CharColumns::kCount> kColumns{
    &cLevelData::Chocolate_ball, &cLevelData::Cookie,    &cLevelData::cream_puff, &cLevelData::Icecream,
    &cLevelData::milk_tea,       &cLevelData::Lollipop,  &cLevelData::Eclair,     &cLevelData::Candy_corn,
    &cLevelData::Marshmallow,    &cLevelData::Macaron,   &cLevelData::Pudding,    &cLevelData::Biscuit,
    &cLevelData::Candy,          &cLevelData::Roll_cake, &cLevelData::Pretzel,    &cLevelData::CoinQueen,
    &cLevelData::CottonCandy,    &cLevelData::MasterKey, &cLevelData::Eggtarte};
}  // namespace

bool cLevelData::Read(TableParser& p) {
    if (!p.Text("level", level)) return false;
    for (int c = 0; c < CharColumns::kCount; ++c)
        if (!p.Float(CharColumns::ColumnName(c), this->*kColumns[static_cast<size_t>(c)])) return false;
    return true;
}

float cLevelData::ColumnValue(int column) const {
    return column >= 0 && column < CharColumns::kCount ? this->*kColumns[static_cast<size_t>(column)] : 0;
}

bool RootLevelData::Read(TableParser& p, const nlohmann::json& j) {
    return p.ReadList(j, "SkillLvelDataClass", "ListSkillLevelData", SkillLvelDataClass.ListSkillLevelData);
}

bool LevelData::LoadData() {
    return LoadTable("char_skill_up");
}

bool LevelData::ReadJson(std::string_view json) {
    ClearError();
    rootlevelData = RootLevelData{};
    dicLevelData.Clear();
    TableParser parser("char_skill_up");
    auto root = GetInfo<RootLevelData>(json, parser);
    if (!root) return Failed(parser.error());
    rootlevelData = std::move(*root);
    const auto& rows = rootlevelData.SkillLvelDataClass.ListSkillLevelData;
    for (size_t i = 0; i < rows.size(); ++i) {
        dicLevelData.Add(static_cast<int32_t>(i) + 1, &rows[i]);
    }
    return true;
}
