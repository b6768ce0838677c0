/*
 * Holds the skill rows as a list and as an index by char_id, both filled by ReadJson. The two can
 * differ in size, since placeholder rows are in the list alone.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataBase.h"

struct CharSkillData {
    TABLE_COLUMNS(CharSkillData, (int32_t, char_id), (std::string, Char_name), (std::string, skill_text),
                  (int32_t, cooldown), (std::string, grade))
};
struct CharSkillDataClass {
    std::vector<CharSkillData> ListCharSkillData;
};
struct RootCharSkillData {
    ::CharSkillDataClass CharSkillDataClass;
};

// "char_skill": the older skill table; only its row count (placeholders included) is read.
class CharData : public DataBase {
  public:
    // The row count with placeholders comes from the list here: three rows, one of them named
    // "dummy", give 3, while dicCharSkillData holds 2.
    RootCharSkillData rootCharSkillData;
    TableDict<int32_t, CharSkillData> dicCharSkillData;

    // Char_name goes to ReadKeyed as the placeholder column, apart from the key char_id.
    CharData() : DataBase("char_skill") {}
    bool ReadJson(std::string_view json) override {
        return ReadKeyed(json, "CharSkillDataClass", "ListCharSkillData", rootCharSkillData,
                         rootCharSkillData.CharSkillDataClass.ListCharSkillData, dicCharSkillData,
                         &CharSkillData::char_id, &CharSkillData::Char_name);
    }
};
