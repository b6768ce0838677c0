#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataBase.h"
#include "data/TableDict.h"

struct GoldLevelDataClass {
    int32_t turn = 0;
    float turngold_private = 0;
    float turngold_sum = 0;
    bool Read(TableParser& p);
};
struct GoldLevelClass {
    std::vector<GoldLevelDataClass> ListGoldLevelData;
};
struct RootGoldLevelData {
    ::GoldLevelClass GoldLevelClass;
    bool Read(TableParser& p, const nlohmann::json& j);
};

// "Gold_Level": gold worth of each turn and its running sum.
class GoldLevelData : public DataBase {
  public:
    RootGoldLevelData rootData;
    TableDict<int32_t, GoldLevelDataClass> dicData;

    bool LoadData() override;
    bool ReadJson(std::string_view json) override;
};
