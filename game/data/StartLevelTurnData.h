/*
 * Declares the start-turn row with one column per mode, its JSON wrappers and the table class
 * keyed by option. Each row has a partner in start_level_gold with the same IDX, which holds what
 * the option costs.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataBase.h"

struct StartTurnDataClass {
    // A cell is a turn of 1 or more, or -1. With IDX 2, Pipe 10 and Sugar -1, option 2 starts a
    // Pipe game at turn 10 and does not exist for Sugar.
    TABLE_COLUMNS(StartTurnDataClass, (int32_t, IDX), (int32_t, Pipe), (int32_t, Sugar), (int32_t, Arrow),
                  (int32_t, Wafer))
};
struct StartTurnClass {
    std::vector<StartTurnDataClass> ListStartTurnData;
};
struct RootStartTurnData {
    ::StartTurnClass StartTurnClass;
};

// "start_level_turn": the start turn of each option per mode (-1: not offered).
class StartLevelTurnData : public DataBase {
  public:
    RootStartTurnData rootData;
    // Lookups go by IDX, so the options need not stand in numeric order in the file.
    TableDict<int32_t, StartTurnDataClass> dicData;

    StartLevelTurnData() : DataBase("start_level_turn") {}
    bool ReadJson(std::string_view json) override {
        return ReadKeyed(json, "StartTurnClass", "ListStartTurnData", rootData,
                         rootData.StartTurnClass.ListStartTurnData, dicData, &StartTurnDataClass::IDX);
    }
};
