/*
 * Declares the in-app product row, the two wrappers that mirror the nesting of the JSON, and the
 * table class that reads them. The rows live in rootData, and dicData finds one by its ID.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataBase.h"

// "Inapp": the in-app products and their price texts.
class InappData : public DataBase {
  public:
    struct InAppDataClass {
        // PriceUSD and PriceKRW are text, so they can be shown but not compared or added as
        // numbers.
        TABLE_COLUMNS(InAppDataClass, (std::string, ID), (int32_t, JellyBean), (std::string, PriceUSD),
                      (std::string, PriceKRW))
    };
    struct InAppClass {
        // Keeps the file order, which matters because the table check expects the jellybean
        // bundles in the first five rows.
        std::vector<InAppDataClass> ListInappData;
    };
    struct RootInAppData {
        InAppClass InappClass;
    };

    RootInAppData rootData;
    // Built from the rows in rootData, so the two must be replaced together.
    TableDict<std::string, InAppDataClass> dicData;

    InappData() : DataBase("Inapp") {}
    bool ReadJson(std::string_view json) override {
        return ReadKeyed(json, "InappClass", "ListInappData", rootData, rootData.InappClass.ListInappData,
                         dicData, &InAppDataClass::ID, &InAppDataClass::ID);
    }
};
