#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataBase.h"
#include "data/TableDict.h"

struct RadomBoxData {
    std::string Box;
    int32_t Reward_Count = 0;
    int32_t Tasty = 0;
    int32_t Savory = 0;
    int32_t Gorgeous = 0;
    int32_t Gold = 0;
    int32_t Goldbox = 0;
    int32_t Cost_Gold = 0;
    int32_t Cost_Cash = 0;
    int32_t Need_SavoryCount = 0;
    int32_t Need_GorgeousCount = 0;
    bool Read(TableParser& p);
};
struct RandomBoxDataClass {
    std::vector<RadomBoxData> ListRadomBoxData;
};
struct RootRandomBoxData {
    RandomBoxDataClass RandomDataClass;
    bool Read(TableParser& p, const nlohmann::json& j);
};

// "randombox_Prob": contents and prices of every reward box.
class RandomProbData : public DataBase {
  public:
    RootRandomBoxData rootData;
    TableDict<std::string, RadomBoxData> dicData;

    bool LoadData() override;
    bool ReadJson(std::string_view json) override;
};
