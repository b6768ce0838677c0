#include "data/LevelData.h"

bool cLevelData::Read(TableParser& p) {
    return p.Text("level", level) && p.Float("Chocolate_ball", Chocolate_ball) && p.Float("Cookie", Cookie) &&
           p.Float("cream_puff", cream_puff) && p.Float("Icecream", Icecream) &&
           p.Float("milk_tea", milk_tea) && p.Float("Lollipop", Lollipop) && p.Float("Eclair", Eclair) &&
           p.Float("Candy_corn", Candy_corn) && p.Float("Marshmallow", Marshmallow) &&
           p.Float("Macaron", Macaron) && p.Float("Pudding", Pudding) && p.Float("Biscuit", Biscuit) &&
           p.Float("Candy", Candy) && p.Float("Roll_cake", Roll_cake) && p.Float("Pretzel", Pretzel) &&
           p.Float("CoinQueen", CoinQueen) && p.Float("CottonCandy", CottonCandy) &&
           p.Float("MasterKey", MasterKey) && p.Float("Eggtarte", Eggtarte);
}

float cLevelData::ColumnValue(int column) const {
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
