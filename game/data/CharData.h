#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataBase.h"
#include "data/TableDict.h"

struct CharSkillData {
    int32_t char_id = 0;
    std::string Char_name;
    std::string skill_text;
    int32_t cooldown = 0;
    std::string grade;
    bool Read(TableParser& p);
};
struct CharSkillDataClass {
    std::vector<CharSkillData> ListCharSkillData;
};
struct RootCharSkillData {
    ::CharSkillDataClass CharSkillDataClass;
    bool Read(TableParser& p, const nlohmann::json& j);
};

// "char_skill": the older skill table; only its row count (placeholders included) is read.
class CharData : public DataBase {
  public:
    RootCharSkillData rootCharSkillData;
    TableDict<int32_t, CharSkillData> dicCharSkillData;

    bool LoadData() override;
    bool ReadJson(std::string_view json) override;
};
