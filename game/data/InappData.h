#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataBase.h"
#include "data/TableDict.h"

// "Inapp": the in-app products and their price texts.
class InappData : public DataBase {
  public:
    struct InAppDataClass {
        std::string ID;
        int32_t JellyBean = 0;
        std::string PriceUSD;
        std::string PriceKRW;
        bool Read(TableParser& p);
    };
    struct InAppClass {
        std::vector<InAppDataClass> ListInappData;
    };
    struct RootInAppData {
        InAppClass InappClass;
        bool Read(TableParser& p, const nlohmann::json& j);
    };

    RootInAppData rootData;
    TableDict<std::string, InAppDataClass> dicData;

    bool LoadData() override;
    bool ReadJson(std::string_view json) override;
};
