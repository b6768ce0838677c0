#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataBase.h"
#include "data/TableDict.h"

struct HitTextDataClass {
    int32_t hitnum = 0;
    std::string text;
    bool Read(TableParser& p);
};
struct HitTextClass {
    std::vector<HitTextDataClass> ListHitTextData;
};
struct RootHitTextData {
    ::HitTextClass HitTextClass;
    bool Read(TableParser& p, const nlohmann::json& j);
};

// "Hit_text": the big hit label's words by hit count.
class HitTextData : public DataBase {
  public:
    RootHitTextData rootData;
    TableDict<int32_t, HitTextDataClass> dicData;

    bool LoadData() override;
    bool ReadJson(std::string_view json) override;
};
