#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "data/CharInfoDataClass.h"
#include "data/TableRow.h"
#include "save/SaveJson.h"

// One character of the player's collection.
class UserChar {
  public:
    static constexpr const char* stLock = "Lock";
    static constexpr const char* stUnLock = "UnLock";
    static constexpr const char* stGet = "Get";

    // CharData: the character-table row as it was when the entry was made.
    TABLE_COLUMNS(UserChar, (std::string, strCharType), (std::optional<CharInfoDataClass>, CharData),
                  (int32_t, CharCurrentExp), (int32_t, CharCurrentNeedExp), (int32_t, CharLevel))

    bool isMaxLevel() const;
    bool isPackage() const;
    bool isEvent() const;
    int32_t char_id() const { return CharData ? CharData->char_id : 0; }

    SaveJson::Json ToJson() const;
    static bool FromJson(const SaveJson::Json& j, UserChar& out);
};
