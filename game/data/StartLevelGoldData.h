/*
 * Declares the price row with one column per mode, its JSON wrappers and the table class keyed by
 * option. A row belongs to the row of start_level_turn with the same IDX, and the two must agree
 * on which modes offer the option.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataBase.h"

struct StartGoldDataClass {
    // Four modes have a column; "Random_2" has none. A new mode column is needed here and in
    // StartTurnDataClass, since the table check compares them in pairs.
    TABLE_COLUMNS(StartGoldDataClass, (int32_t, IDX), (int32_t, Pipe), (int32_t, Sugar), (int32_t, Arrow),
                  (int32_t, Wafer))
};
struct StartGoldClass {
    std::vector<StartGoldDataClass> ListStartGoldData;
};
struct RootStartGoldData {
    ::StartGoldClass StartGoldClass;
};

// "start_level_gold": the coin price of each start-turn option per mode (-1: not offered).
class StartLevelGoldData : public DataBase {
  public:
    RootStartGoldData rootData;
    // Option 0 is a real key, the free start at turn 1, so 0 must not be used to mean "no option".
    TableDict<int32_t, StartGoldDataClass> dicData;

    StartLevelGoldData() : DataBase("start_level_gold") {}
    bool ReadJson(std::string_view json) override {
        return ReadKeyed(json, "StartGoldClass", "ListStartGoldData", rootData,
                         rootData.StartGoldClass.ListStartGoldData, dicData, &StartGoldDataClass::IDX);
    }
};
