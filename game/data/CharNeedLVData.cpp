#include "data/CharNeedLVData.h"

bool CharNeedLV::Read(TableParser& p) {
    return p.Int("level", level) && p.Int("Chocolate_ball", Chocolate_ball) && p.Int("Cookie", Cookie) &&
           p.Int("cream_puff", cream_puff) && p.Int("Icecream", Icecream) && p.Int("milk_tea", milk_tea) &&
           p.Int("Lollipop", Lollipop) && p.Int("Eclair", Eclair) && p.Int("Candy_corn", Candy_corn) &&
           p.Int("Marshmallow", Marshmallow) && p.Int("Macaron", Macaron) && p.Int("Pudding", Pudding) &&
           p.Int("Biscuit", Biscuit) && p.Int("Candy", Candy) && p.Int("Roll_cake", Roll_cake) &&
           p.Int("Pretzel", Pretzel) && p.Int("CoinQueen", CoinQueen) && p.Int("CottonCandy", CottonCandy) &&
           p.Int("MasterKey", MasterKey) && p.Int("Eggtarte", Eggtarte);
}

int32_t CharNeedLV::ColumnValue(int column) const {
    switch (column) {
        case 0:
            return Chocolate_ball;
        case 1:
            return Cookie;
        case 2:
            return cream_puff;
        case 3:
            return Icecream;
        case 4:
            return milk_tea;
        case 5:
            return Lollipop;
        case 6:
            return Eclair;
        case 7:
            return Candy_corn;
        case 8:
            return Marshmallow;
        case 9:
            return Macaron;
        case 10:
            return Pudding;
        case 11:
            return Biscuit;
        case 12:
            return Candy;
        case 13:
            return Roll_cake;
        case 14:
            return Pretzel;
        case 15:
            return CoinQueen;
        case 16:
            return CottonCandy;
        case 17:
            return MasterKey;
        case 18:
            return Eggtarte;
        default:
            return 0;
    }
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
