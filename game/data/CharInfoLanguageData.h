#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataBase.h"
#include "data/TableDict.h"

struct CharInfoLangDataClass {
    std::string ID;
    std::string EN;
    std::string KO;
    std::string JP;
    std::string CG;
    std::string CB;
    bool Read(TableParser& p);
};
struct CharInfoLangClass {
    std::vector<CharInfoLangDataClass> ListCharInfoLangData;
};
struct RootCharInfoLangData {
    ::CharInfoLangClass CharInfoLangClass;
    bool Read(TableParser& p, const nlohmann::json& j);
};

// "char_Info_language": every text key in each language.
class CharInfoLanguageData : public DataBase {
  public:
    RootCharInfoLangData rootData;
    TableDict<std::string, CharInfoLangDataClass> dicData;

    bool LoadData() override;
    bool ReadJson(std::string_view json) override;
};
