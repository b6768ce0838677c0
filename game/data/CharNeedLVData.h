#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataBase.h"
#include "data/TableDict.h"

struct CharNeedLV {
    int32_t level = 0;
    int32_t Chocolate_ball = 0;
    int32_t Cookie = 0;
    int32_t cream_puff = 0;
    int32_t Icecream = 0;
    int32_t milk_tea = 0;
    int32_t Lollipop = 0;
    int32_t Eclair = 0;
    int32_t Candy_corn = 0;
    int32_t Marshmallow = 0;
    int32_t Macaron = 0;
    int32_t Pudding = 0;
    int32_t Biscuit = 0;
    int32_t Candy = 0;
    int32_t Roll_cake = 0;
    int32_t Pretzel = 0;
    int32_t CoinQueen = 0;
    int32_t CottonCandy = 0;
    int32_t MasterKey = 0;
    int32_t Eggtarte = 0;
    // The character column at `column` (CharColumns order).
    int32_t ColumnValue(int column) const;
    bool Read(TableParser& p);
};
struct CharNeedLVDataClass {
    std::vector<CharNeedLV> ListCharNeedLV;
};
struct RootCharNeedLVData {
    ::CharNeedLVDataClass CharNeedLVDataClass;
    bool Read(TableParser& p, const nlohmann::json& j);
};

// "char_needLV": the copies each character needs to pass each level.
class CharNeedLVData : public DataBase {
  public:
    RootCharNeedLVData rootData;
    TableDict<int32_t, CharNeedLV> dicData;

    bool LoadData() override;
    bool ReadJson(std::string_view json) override;
};
