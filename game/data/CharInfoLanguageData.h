/*
 * Holds the text rows in file order and by ID, with the languages side by side in one row, so a
 * single lookup by ID gives the text in all of them. ReadJson fills both containers or leaves both
 * empty.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataBase.h"

struct CharInfoLangDataClass {
    TABLE_COLUMNS(CharInfoLangDataClass, (std::string, ID), (std::string, EN), (std::string, KO),
                  (std::string, JP), (std::string, CG), (std::string, CB))
};
struct CharInfoLangClass {
    std::vector<CharInfoLangDataClass> ListCharInfoLangData;
};
struct RootCharInfoLangData {
    ::CharInfoLangClass CharInfoLangClass;
};

// "char_Info_language": every text key in each language.
class CharInfoLanguageData : public DataBase {
  public:
    RootCharInfoLangData rootData;
    TableDict<std::string, CharInfoLangDataClass> dicData;

    // ReadKeyed gets no placeholder column here, so "dummy" is an ID like any other and a second
    // row with it fails the table.
    CharInfoLanguageData() : DataBase("char_Info_language") {}
    bool ReadJson(std::string_view json) override {
        return ReadKeyed(json, "CharInfoLangClass", "ListCharInfoLangData", rootData,
                         rootData.CharInfoLangClass.ListCharInfoLangData, dicData,
                         &CharInfoLangDataClass::ID);
    }
};
