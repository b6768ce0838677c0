#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataBase.h"
#include "data/TableDict.h"

struct StageModeDataClass {
    std::string stage_mode;
    std::string unlock;
    int32_t unlocklevel = 0;
    std::string stagefilename;
    bool Read(TableParser& p);
};
struct StageModeClass {
    std::vector<StageModeDataClass> ListStageModeData;
};
struct RootStageModeData {
    ::StageModeClass StageModeClass;
    bool Read(TableParser& p, const nlohmann::json& j);
};

// "stage_mode": the four stage modes.
class StageData : public DataBase {
  public:
    RootStageModeData rootData;
    TableDict<std::string, StageModeDataClass> dicData;

    bool LoadData() override;
    bool ReadJson(std::string_view json) override;
};
