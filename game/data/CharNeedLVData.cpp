#include "data/CharNeedLVData.h"

#include <array>

#include "data/CharColumns.h"

namespace {
// The character columns in CharColumns order.
const std::array<int32_t CharNeedLV::*, CharColumns::kCount> kColumns{
    &CharNeedLV::Chocolate_ball, &CharNeedLV::Cookie,    &CharNeedLV::cream_puff, &CharNeedLV::Icecream,
    &CharNeedLV::milk_tea,       &CharNeedLV::Lollipop,  &CharNeedLV::Eclair,     &CharNeedLV::Candy_corn,
    &CharNeedLV::Marshmallow,    &CharNeedLV::Macaron,   &CharNeedLV::Pudding,    &CharNeedLV::Biscuit,
    &CharNeedLV::Candy,          &CharNeedLV::Roll_cake, &CharNeedLV::Pretzel,    &CharNeedLV::CoinQueen,
    &CharNeedLV::CottonCandy,    &CharNeedLV::MasterKey, &CharNeedLV::Eggtarte};
}  // namespace

bool CharNeedLV::Read(TableParser& p) {
    if (!p.Int("level", level)) return false;
    for (int c = 0; c < CharColumns::kCount; ++c)
        if (!p.Int(CharColumns::ColumnName(c), this->*kColumns[static_cast<size_t>(c)])) return false;
    return true;
}

int32_t CharNeedLV::ColumnValue(int column) const {
    return column >= 0 && column < CharColumns::kCount ? this->*kColumns[static_cast<size_t>(column)] : 0;
}

bool RootCharNeedLVData::Read(TableParser& p, const nlohmann::json& j) {
    return p.ReadList(j, "CharNeedLVDataClass", "ListCharNeedLV", CharNeedLVDataClass.ListCharNeedLV);
}

bool CharNeedLVData::LoadData() {
    return LoadTable("char_needLV");
}

bool CharNeedLVData::ReadJson(std::string_view json) {
    ClearError();
    rootData = RootCharNeedLVData{};
    dicData.Clear();
    TableParser parser("char_needLV");
    auto root = GetInfo<RootCharNeedLVData>(json, parser);
    if (!root) return Failed(parser.error());
    rootData = std::move(*root);
    const auto& rows = rootData.CharNeedLVDataClass.ListCharNeedLV;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!dicData.Add(rows[i].level, &rows[i])) {
            parser.FailRow(i, "level " + TableParser::KeyText(rows[i].level) + " repeats an earlier row");
            rootData = RootCharNeedLVData{};
            dicData.Clear();
            return Failed(parser.error());
        }
    }
    return true;
}
