#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataBase.h"
#include "data/TableDict.h"

struct PointDataClass {
    std::string blockname;
    int32_t point_block = 0;
    bool Read(TableParser& p);
};
struct PointClass {
    std::vector<PointDataClass> ListPointData;
};
struct RootPointData {
    ::PointClass PointClass;
    bool Read(TableParser& p, const nlohmann::json& j);
};

// "point_block": the points of each block kind.
class BlockPointData : public DataBase {
  public:
    RootPointData rootData;
    TableDict<std::string, PointDataClass> dicData;

    bool LoadData() override;
    bool ReadJson(std::string_view json) override;
};
