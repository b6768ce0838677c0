#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataBase.h"
#include "data/TableDict.h"

struct StartLevelDataClass {
    int32_t Turn = 0;
    int32_t Tutorial = 0;
    int32_t Easy = 0;
    int32_t Normal = 0;
    int32_t Hard = 0;
    int32_t VeryHard = 0;
    int32_t Freeze = 0;
    int32_t LongBar = 0;
    int32_t Moving = 0;
    int32_t PowerBox = 0;
    int32_t Rotation = 0;
    int32_t SkillBox = 0;
    int32_t BlackHole = 0;
    int32_t Stage2x3x = 0;
    bool Read(TableParser& p);
};
struct StartLevelClass {
    std::vector<StartLevelDataClass> ListStartLevelData;
};
struct RootStartLevelData {
    ::StartLevelClass StartLevelClass;
    bool Read(TableParser& p, const nlohmann::json& j);
};

// "start_level": an older table that nothing loads; it is read as plain JSON.
class StartLevelData : public DataBase {
  public:
    RootStartLevelData rootData;
    TableDict<int32_t, StartLevelDataClass> dicData;

    bool LoadData() override;
    bool ReadJson(std::string_view json) override;
};
