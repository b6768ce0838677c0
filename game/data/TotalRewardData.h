/*
 * Describes the total reward table: a row type with its columns, two wrappers that mirror the
 * nesting of the JSON, and a class that reads the rows into rootData and keys them by total.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataBase.h"

struct TotalRewardDataClass {
    TABLE_COLUMNS(TotalRewardDataClass, (int32_t, total), (int32_t, gold), (int32_t, cash),
                  (int32_t, silverbox), (int32_t, goldbox), (int32_t, rainbowbox), (int32_t, Mode))
};
struct TotalRewardClass {
    std::vector<TotalRewardDataClass> ListTotalRewardData;
};
// The member bears its type's name, so the type is written with :: to keep the two apart.
struct RootTotalRewardData {
    ::TotalRewardClass TotalRewardClass;
};

// "total_reward": rewards by total score, ascending.
class TotalRewardData : public DataBase {
  public:
    RootTotalRewardData rootData;
    TableDict<int32_t, TotalRewardDataClass> dicData;

    TotalRewardData() : DataBase("total_reward") {}
    bool ReadJson(std::string_view json) override {
        return ReadKeyed(json, "TotalRewardClass", "ListTotalRewardData", rootData,
                         rootData.TotalRewardClass.ListTotalRewardData, dicData,
                         &TotalRewardDataClass::total);
    }
};
