#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataBase.h"
#include "data/TableDict.h"

struct TotalRewardDataClass {
    int32_t total = 0;
    int32_t gold = 0;
    int32_t cash = 0;
    int32_t silverbox = 0;
    int32_t goldbox = 0;
    int32_t rainbowbox = 0;
    int32_t Mode = 0;
    bool Read(TableParser& p);
};
struct TotalRewardClass {
    std::vector<TotalRewardDataClass> ListTotalRewardData;
};
struct RootTotalRewardData {
    ::TotalRewardClass TotalRewardClass;
    bool Read(TableParser& p, const nlohmann::json& j);
};

// "total_reward": rewards by total score, ascending.
class TotalRewardData : public DataBase {
  public:
    RootTotalRewardData rootData;
    TableDict<int32_t, TotalRewardDataClass> dicData;

    bool LoadData() override;
    bool ReadJson(std::string_view json) override;
};
