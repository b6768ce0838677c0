#pragma once
#include <string_view>

#include "data/DataBase.h"

// The one row of "goldRatio".
struct GoldRatioDataClass {
    TABLE_COLUMNS(GoldRatioDataClass, (float, blockgold_ratio))
};
struct RootGoldRatioData {
    ::GoldRatioDataClass GoldRatioDataClass;
};

// "goldRatio": the factor on the gold of the turns played, paid at the end of a game.
class GoldRatioData : public DataBase {
  public:
    RootGoldRatioData rootGoldRatioData;
    float fGoldRatio = 0;

    GoldRatioData() : DataBase("goldRatio") {}
    bool ReadJson(std::string_view json) override {
        const bool ok = ReadSingle(json, "GoldRatioDataClass", rootGoldRatioData.GoldRatioDataClass);
        fGoldRatio = rootGoldRatioData.GoldRatioDataClass.blockgold_ratio;
        return ok;
    }
};
