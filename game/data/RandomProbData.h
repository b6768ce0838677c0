/*
 * Declares the reward box row, its JSON wrappers and the table class. One row carries the draw
 * count, the draw weights, the prices and the guaranteed counts of a box, and the box name is the
 * key.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataBase.h"

struct RadomBoxData {
    // Tasty, Savory, Gorgeous and Gold are weights of one draw and are summed together by the
    // table check; Reward_Count, Goldbox and the two Need_ columns are counts, each held to the
    // same upper limit there.
    TABLE_COLUMNS(RadomBoxData, (std::string, Box), (int32_t, Reward_Count), (int32_t, Tasty),
                  (int32_t, Savory), (int32_t, Gorgeous), (int32_t, Gold), (int32_t, Goldbox),
                  (int32_t, Cost_Gold), (int32_t, Cost_Cash), (int32_t, Need_SavoryCount),
                  (int32_t, Need_GorgeousCount))
};
struct RandomBoxDataClass {
    std::vector<RadomBoxData> ListRadomBoxData;
};
struct RootRandomBoxData {
    // The member name differs from its type's name: "RandomDataClass" is the name looked up in the
    // JSON.
    RandomBoxDataClass RandomDataClass;
};

// "randombox_Prob": contents and prices of every reward box.
class RandomProbData : public DataBase {
  public:
    RootRandomBoxData rootData;
    // Keyed by the Box text exactly as written, such as "shop_goldbox1", so lookups depend on
    // case.
    TableDict<std::string, RadomBoxData> dicData;

    RandomProbData() : DataBase("randombox_Prob") {}
    bool ReadJson(std::string_view json) override {
        return ReadKeyed(json, "RandomDataClass", "ListRadomBoxData", rootData,
                         rootData.RandomDataClass.ListRadomBoxData, dicData, &RadomBoxData::Box);
    }
};
