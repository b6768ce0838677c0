#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <optional>
#include "data/CharInfoDataClass.h"
#include "data/DataBase.h"

struct CharInfoClass {
    std::vector<CharInfoDataClass> ListCharInfoData;
};
struct RootCharInfoData {
    ::CharInfoClass CharInfoClass;
};

// "char_Info": the master record of every character.
class CharInfoData : public DataBase {
  public:
    RootCharInfoData rootData;
    TableDict<int32_t, CharInfoDataClass> dicData;

    CharInfoData() : DataBase("char_Info") {}
    bool ReadJson(std::string_view json) override {
        return ReadKeyed(json, "CharInfoClass", "ListCharInfoData", rootData,
                         rootData.CharInfoClass.ListCharInfoData, dicData, &CharInfoDataClass::char_id);
    }

    static bool isGorgeousGrade(const std::string& grade) { return grade == "Gorgeous"; }
    static bool isSavoryGrade(const std::string& grade) { return grade == "Savory"; }
    static bool isTastyGrade(const std::string& grade) { return grade == "Tasty"; }
    // MaxLV of the row of the character's own copy of its row (UserChar.CharData); 0 when the copy
    // is null or the table has no row of its char_id.
    int32_t GetCharMaxLevel(const CharInfoDataClass* charData) const;
    int32_t GetCharMaxLevelById(int32_t charId) const;
    static std::string GetSprName(const std::optional<std::string>& nameKey);
};
