/*
 * Describes an "Exp_Level" row and its reader, which keeps the rows as a list and indexes them by
 * turn.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataBase.h"

struct ExpLevelDataClass {
    TABLE_COLUMNS(ExpLevelDataClass, (int32_t, turn), (float, turnexp_private), (float, turnexp_sum))
};
struct ExpLevelClass {
    std::vector<ExpLevelDataClass> ListExpLevelData;
};
struct RootExpLevelData {
    ::ExpLevelClass ExpLevelClass;
};

// "Exp_Level": experience worth of each turn and its running sum.
class ExpLevelData : public DataBase {
  public:
    RootExpLevelData rootData;
    TableDict<int32_t, ExpLevelDataClass> dicData;

    ExpLevelData() : DataBase("Exp_Level") {}
    // The two strings give the JSON path to the list and match the member names in
    // RootExpLevelData; the member pointer picks turn as the key.
    bool ReadJson(std::string_view json) override {
        return ReadKeyed(json, "ExpLevelClass", "ListExpLevelData", rootData,
                         rootData.ExpLevelClass.ListExpLevelData, dicData, &ExpLevelDataClass::turn);
    }
};
