/*
 * Declares the "Hit_text" row and its reader, which is keyed by hitnum.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataBase.h"

struct HitTextDataClass {
    TABLE_COLUMNS(HitTextDataClass, (int32_t, hitnum), (std::string, text))
};
struct HitTextClass {
    std::vector<HitTextDataClass> ListHitTextData;
};
struct RootHitTextData {
    ::HitTextClass HitTextClass;
};

// "Hit_text": the big hit label's words by hit count.
class HitTextData : public DataBase {
  public:
    RootHitTextData rootData;
    TableDict<int32_t, HitTextDataClass> dicData;

    HitTextData() : DataBase("Hit_text") {}
    // As the key, hitnum must differ in each row, while nothing here asks that of text.
    bool ReadJson(std::string_view json) override {
        return ReadKeyed(json, "HitTextClass", "ListHitTextData", rootData,
                         rootData.HitTextClass.ListHitTextData, dicData, &HitTextDataClass::hitnum);
    }
};
