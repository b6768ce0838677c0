/*
 * Reads or changes the saved state of one character, found through the id behind its name key;
 * without a match, nothing changes or the text is empty.
 */
#pragma once
// A character's saved state by its name key.
#include <string>

#include "save/UserData.h"

namespace chartest {

inline void SetCharState(const std::string& key, const std::string& state) {
    const int32_t id = UserData::Instance()->FindCharID(key);
    cCharList list = UserData::CharList();
    for (auto& c : list.ListChar)
        if (c.CharData && c.CharData->char_id == id) c.strCharType = state;
    // The edit was made on a copy and counts once stored.
    UserData::set_CharList(list);
}

inline std::string CharState(const std::string& key) {
    const int32_t id = UserData::Instance()->FindCharID(key);
    for (auto& c : UserData::CharList().ListChar)
        if (c.CharData && c.CharData->char_id == id) return c.strCharType;
    return "";
}

}  // namespace chartest
