#include "data/CharColumns.h"

#include <utility>

namespace {
constexpr std::pair<const char*, const char*> kColumns[CharColumns::kCount] = {
    {"CharName_Chocolate ball", "Chocolate_ball"},
    {"CharName_Cookie", "Cookie"},
    {"CharName_cream puff", "cream_puff"},
    {"CharName_Icecream", "Icecream"},
    {"CharName_milk tea", "milk_tea"},
    {"CharName_Lollipop", "Lollipop"},
    {"CharName_Eclair", "Eclair"},
    {"CharName_Candy corn", "Candy_corn"},
    {"CharName_Marshmallow", "Marshmallow"},
    {"CharName_Macaron", "Macaron"},
    {"CharName_Pudding", "Pudding"},
    {"CharName_Biscuit", "Biscuit"},
    {"CharName_Candy", "Candy"},
    {"CharName_Roll cake", "Roll_cake"},
    {"CharName_Pretzel", "Pretzel"},
    {"CharName_Coin_queen", "CoinQueen"},
    {"CharName_CottonCandy", "CottonCandy"},
    {"CharName_MasterKey", "MasterKey"},
    {"CharName_Eggtarte", "Eggtarte"},
};
constexpr std::pair<const char*, const char*> kSprites[] = {
    {"CharName_Chocolate ball", "chocolate_ball"},
    {"CharName_Donut", "doughnut"},
    {"CharName_Cookie", "cookie"},
    {"CharName_cream puff", "cream_puff"},
    {"CharName_Icecream", "icecream"},
    {"CharName_milk tea", "milk_tea"},
    {"CharName_Lollipop", "lollipop"},
    {"CharName_Eclair", "eclair"},
    {"CharName_Candy corn", "candy_corn"},
    {"CharName_Marshmallow", "marshmallow"},
    {"CharName_Brownie", "brownie"},
    {"CharName_Macaron", "macaron"},
    {"CharName_Pudding", "pudding"},
    {"CharName_Biscuit", "biscuit"},
    {"CharName_Candy", "candy"},
    {"CharName_Roll cake", "roll_cake"},
    {"CharName_Pretzel", "pretzel"},
};
}  // namespace

int CharColumns::IndexOf(std::string_view nameKey) {
    for (int i = 0; i < kCount; ++i)
        if (nameKey == kColumns[i].first) return i;
    return -1;
}

const char* CharColumns::ColumnName(int column) {
    return column >= 0 && column < kCount ? kColumns[column].second : "";
}

std::string CharColumns::SpriteName(const std::optional<std::string>& nameKey) {
    if (!nameKey) return "";
    for (auto& [key, sprite] : kSprites)
        if (*nameKey == key) return sprite;
    return "";
}
