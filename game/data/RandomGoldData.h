/*
 * Declares the coin draw's row, its JSON wrappers and the table class that reads them. ReadKeyed
 * receives the rows and the index together, with GoldResult as the key.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataBase.h"

struct RadomGoldData {
    // GoldResult_Prob is a relative weight, not a percentage: weights 1 and 3 give chances of one
    // and three in four.
    TABLE_COLUMNS(RadomGoldData, (int32_t, GoldResult), (int32_t, GoldResult_Prob))
};
struct RandomGoldDataClass {
    // The JSON list name handed to ReadKeyed has the same spelling, so a rename has to cover both.
    std::vector<RadomGoldData> ListRadomGoldData;
};
struct RootRandomGoldData {
    ::RandomGoldDataClass RandomGoldDataClass;
};

// "randomgold_Prob": the coin amounts of a coin draw and their weights.
class RandomGoldData : public DataBase {
  public:
    RootRandomGoldData rootData;
    // Looks an amount up by its value; a weighted draw has to walk the rows in rootData instead.
    TableDict<int32_t, RadomGoldData> dicData;

    RandomGoldData() : DataBase("randomgold_Prob") {}
    bool ReadJson(std::string_view json) override {
        return ReadKeyed(json, "RandomGoldDataClass", "ListRadomGoldData", rootData,
                         rootData.RandomGoldDataClass.ListRadomGoldData, dicData, &RadomGoldData::GoldResult);
    }
};
