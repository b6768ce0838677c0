#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataBase.h"
#include "data/TableDict.h"

struct ExpLevelDataClass {
    int32_t turn = 0;
    float turnexp_private = 0;
    float turnexp_sum = 0;
    bool Read(TableParser& p);
};
struct ExpLevelClass {
    std::vector<ExpLevelDataClass> ListExpLevelData;
};
struct RootExpLevelData {
    ::ExpLevelClass ExpLevelClass;
    bool Read(TableParser& p, const nlohmann::json& j);
};

// "Exp_Level": experience worth of each turn and its running sum.
class ExpLevelData : public DataBase {
  public:
    RootExpLevelData rootData;
    TableDict<int32_t, ExpLevelDataClass> dicData;

    bool LoadData() override;
    bool ReadJson(std::string_view json) override;
};
