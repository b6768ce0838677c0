#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataBase.h"
#include "data/TableDict.h"

struct RadomGoldData {
    int32_t GoldResult = 0;
    int32_t GoldResult_Prob = 0;
    bool Read(TableParser& p);
};
struct RandomGoldDataClass {
    std::vector<RadomGoldData> ListRadomGoldData;
};
struct RootRandomGoldData {
    ::RandomGoldDataClass RandomGoldDataClass;
    bool Read(TableParser& p, const nlohmann::json& j);
};

// "randomgold_Prob": the coin amounts of a coin draw and their weights.
class RandomGoldData : public DataBase {
  public:
    RootRandomGoldData rootData;
    TableDict<int32_t, RadomGoldData> dicData;

    bool LoadData() override;
    bool ReadJson(std::string_view json) override;
};
