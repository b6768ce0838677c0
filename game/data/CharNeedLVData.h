#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/CharColumns.h"
#include "data/DataBase.h"

struct CharNeedLV {
    TABLE_COLUMNS(CharNeedLV, (int32_t, level), CHAR_LEVEL_COLUMNS(int32_t))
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
