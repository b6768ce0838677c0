#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataBase.h"

struct CharNeedLV {
    TABLE_COLUMNS(CharNeedLV, (int32_t, level), (int32_t, Chocolate_ball), (int32_t, Cookie),
                  (int32_t, cream_puff), (int32_t, Icecream), (int32_t, milk_tea), (int32_t, Lollipop),
                  (int32_t, Eclair), (int32_t, Candy_corn), (int32_t, Marshmallow), (int32_t, Macaron),
                  (int32_t, Pudding), (int32_t, Biscuit), (int32_t, Candy), (int32_t, Roll_cake),
                  (int32_t, Pretzel), (int32_t, CoinQueen), (int32_t, CottonCandy), (int32_t, MasterKey),
                  (int32_t, Eggtarte))
    // The character column at `column` (CharColumns order); 0 for a column out of range.
    int32_t ColumnValue(int column) const;
};
struct CharNeedLVDataClass {
    std::vector<CharNeedLV> ListCharNeedLV;
};
struct RootCharNeedLVData {
    ::CharNeedLVDataClass CharNeedLVDataClass;
};

// "char_needLV": the copies each character needs to pass each level.
class CharNeedLVData : public DataBase {
  public:
    RootCharNeedLVData rootData;
    TableDict<int32_t, CharNeedLV> dicData;

    CharNeedLVData() : DataBase("char_needLV") {}
    bool ReadJson(std::string_view json) override {
        return ReadKeyed(json, "CharNeedLVDataClass", "ListCharNeedLV", rootData,
                         rootData.CharNeedLVDataClass.ListCharNeedLV, dicData, &CharNeedLV::level);
    }
};
