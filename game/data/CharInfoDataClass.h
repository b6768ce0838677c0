#pragma once
#include <cstdint>
#include <string>

#include "data/TableParser.h"

// A row of "char_Info": the master record of a character. Saved character records keep a copy of it.
struct CharInfoDataClass {
    int32_t char_id = 0;
    std::string CharName_Reference;
    std::string SkillText_Reference;
    std::string SkillActText;
    int32_t cooldown = 0;
    std::string grade;
    int32_t MaxLV = 0;
    std::string LV_Type;
    std::string Unlock_condition;
    int32_t UserRewards = 0;
    int32_t Price_Cash = 0;
    float Price_Dollar = 0;
    std::string LockMessege_Reference;
    std::string Story_Reference;
    std::string Sprite_Name;

    bool Read(TableParser& p);
    // The row as the JSON writer gives it, member names as in the table.
    nlohmann::json ToJson() const;
};
