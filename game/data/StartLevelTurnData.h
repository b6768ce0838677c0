#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataBase.h"
#include "data/TableDict.h"

struct StartTurnDataClass {
    int32_t IDX = 0;
    int32_t Pipe = 0;
    int32_t Sugar = 0;
    int32_t Arrow = 0;
    int32_t Wafer = 0;
    bool Read(TableParser& p);
};
struct StartTurnClass {
    std::vector<StartTurnDataClass> ListStartTurnData;
};
struct RootStartTurnData {
    ::StartTurnClass StartTurnClass;
    bool Read(TableParser& p, const nlohmann::json& j);
};

// "start_level_turn": the start turn of each option per mode (-1: not offered).
class StartLevelTurnData : public DataBase {
  public:
    RootStartTurnData rootData;
    TableDict<int32_t, StartTurnDataClass> dicData;

    bool LoadData() override;
    bool ReadJson(std::string_view json) override;
};
