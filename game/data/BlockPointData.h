/*
 * Keeps the point rows in file order in rootData and by blockname in dicData. ReadJson fills the
 * two together and empties the two together on a fault.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataBase.h"

struct PointDataClass {
    TABLE_COLUMNS(PointDataClass, (std::string, blockname), (int32_t, point_block))
};
struct PointClass {
    std::vector<PointDataClass> ListPointData;
};
// The leading :: is needed because the member takes the same name as its type.
struct RootPointData {
    ::PointClass PointClass;
};

// "point_block": the points of each block kind.
class BlockPointData : public DataBase {
  public:
    RootPointData rootData;
    TableDict<std::string, PointDataClass> dicData;

    // blockname is both the key and the placeholder column, so a lookup of "dummy" finds no row.
    BlockPointData() : DataBase("point_block") {}
    bool ReadJson(std::string_view json) override {
        return ReadKeyed(json, "PointClass", "ListPointData", rootData, rootData.PointClass.ListPointData,
                         dicData, &PointDataClass::blockname, &PointDataClass::blockname);
    }
};
