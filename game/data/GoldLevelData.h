/*
 * Declares the "Gold_Level" row and a reader that indexes the rows by turn.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataBase.h"

struct GoldLevelDataClass {
    TABLE_COLUMNS(GoldLevelDataClass, (int32_t, turn), (float, turngold_private), (float, turngold_sum))
};
struct GoldLevelClass {
    std::vector<GoldLevelDataClass> ListGoldLevelData;
};
struct RootGoldLevelData {
    ::GoldLevelClass GoldLevelClass;
};

// "Gold_Level": gold worth of each turn and its running sum.
class GoldLevelData : public DataBase {
  public:
    RootGoldLevelData rootData;
    TableDict<int32_t, GoldLevelDataClass> dicData;

    GoldLevelData() : DataBase("Gold_Level") {}
    // ReadKeyed gets the root, the list inside it and the index in one call; the member pointer
    // names turn as the column used for the key.
    bool ReadJson(std::string_view json) override {
        return ReadKeyed(json, "GoldLevelClass", "ListGoldLevelData", rootData,
                         rootData.GoldLevelClass.ListGoldLevelData, dicData, &GoldLevelDataClass::turn);
    }
};
