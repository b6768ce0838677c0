#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataBase.h"
#include "data/TableDict.h"

struct StartGoldDataClass {
    int32_t IDX = 0;
    int32_t Pipe = 0;
    int32_t Sugar = 0;
    int32_t Arrow = 0;
    int32_t Wafer = 0;
    bool Read(TableParser& p);
};
struct StartGoldClass {
    std::vector<StartGoldDataClass> ListStartGoldData;
};
struct RootStartGoldData {
    ::StartGoldClass StartGoldClass;
    bool Read(TableParser& p, const nlohmann::json& j);
};

// "start_level_gold": the coin price of each start-turn option per mode (-1: not offered).
class StartLevelGoldData : public DataBase {
  public:
    RootStartGoldData rootData;
    TableDict<int32_t, StartGoldDataClass> dicData;

    bool LoadData() override;
    bool ReadJson(std::string_view json) override;
};
