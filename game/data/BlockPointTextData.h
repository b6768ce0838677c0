/*
 * Keeps the rows in file order in rootData for walking the steps, and by blocknum in dicData for a
 * direct lookup. ReadJson replaces both at once, so neither holds rows of an earlier load.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataBase.h"

struct PointTextDataClass {
    TABLE_COLUMNS(PointTextDataClass, (int32_t, blocknum), (std::string, text), (std::string, soundfile),
                  (int32_t, blockgold))
};
struct PointTextClass {
    std::vector<PointTextDataClass> ListPointTextData;
};
struct RootPointTextData {
    ::PointTextClass PointTextClass;
};

// "point_block_text": the sugar-combo steps, ascending.
class BlockPointTextData : public DataBase {
  public:
    RootPointTextData rootData;
    TableDict<int32_t, PointTextDataClass> dicData;

    // No placeholder column is passed to ReadKeyed, so every row is indexed and each blocknum must
    // be unique, even in a row whose text is "dummy".
    BlockPointTextData() : DataBase("point_block_text") {}
    bool ReadJson(std::string_view json) override {
        return ReadKeyed(json, "PointTextClass", "ListPointTextData", rootData,
                         rootData.PointTextClass.ListPointTextData, dicData, &PointTextDataClass::blocknum);
    }
};
