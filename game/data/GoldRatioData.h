#pragma once
#include <string_view>

#include "data/DataBase.h"

// The one row of "goldRatio".
struct GoldRatioDataClass {
    float blockgold_ratio = 0;
    bool Read(TableParser& p);
};
struct RootGoldRatioData {
    ::GoldRatioDataClass GoldRatioDataClass;
    bool Read(TableParser& p, const nlohmann::json& j);
};

// "goldRatio": the factor on the gold of the turns played, paid at the end of a game.
class GoldRatioData : public DataBase {
  public:
    RootGoldRatioData rootGoldRatioData;
    float fGoldRatio = 0;

    bool LoadData() override;
    bool ReadJson(std::string_view json) override;
};
