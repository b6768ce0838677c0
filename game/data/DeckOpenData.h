/*
 * Declares the row, list and root types of the "DeckOpen" table and the reader that indexes its
 * rows by user_level.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataBase.h"

struct DeckOpenDataClass {
    TABLE_COLUMNS(DeckOpenDataClass, (int32_t, user_level), (int32_t, deck))
};
struct DeckOpenClass {
    std::vector<DeckOpenDataClass> ListDeckOpenData;
};
// The member has the same name as its type, so the leading :: is needed to name the type.
struct RootDeckOpenData {
    ::DeckOpenClass DeckOpenClass;
};

// "DeckOpen": the player levels at which deck slots open.
class DeckOpenData : public DataBase {
  public:
    RootDeckOpenData rootData;
    TableDict<int32_t, DeckOpenDataClass> dicData;

    DeckOpenData() : DataBase("DeckOpen") {}
    bool ReadJson(std::string_view json) override {
        return ReadKeyed(json, "DeckOpenClass", "ListDeckOpenData", rootData,
                         rootData.DeckOpenClass.ListDeckOpenData, dicData, &DeckOpenDataClass::user_level);
    }
};
