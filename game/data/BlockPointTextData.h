#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataBase.h"
#include "data/TableDict.h"

struct PointTextDataClass {
    int32_t blocknum = 0;
    std::string text;
    std::string soundfile;
    int32_t blockgold = 0;
    bool Read(TableParser& p);
};
struct PointTextClass {
    std::vector<PointTextDataClass> ListPointTextData;
};
struct RootPointTextData {
    ::PointTextClass PointTextClass;
    bool Read(TableParser& p, const nlohmann::json& j);
};

// "point_block_text": the sugar-combo steps, ascending.
class BlockPointTextData : public DataBase {
  public:
    RootPointTextData rootData;
    TableDict<int32_t, PointTextDataClass> dicData;

    bool LoadData() override;
    bool ReadJson(std::string_view json) override;
};
