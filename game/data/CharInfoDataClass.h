#pragma once
#include <cstdint>
#include <string>

#include "data/TableRow.h"

// A row of "char_Info": the master record of a character. Saved character records keep a copy of it.
struct CharInfoDataClass {
    TABLE_COLUMNS(CharInfoDataClass, (int32_t, char_id), (std::string, CharName_Reference),
                  (std::string, SkillText_Reference), (std::string, SkillActText), (int32_t, cooldown),
                  (std::string, grade), (int32_t, MaxLV), (std::string, LV_Type),
                  (std::string, Unlock_condition), (int32_t, UserRewards), (int32_t, Price_Cash),
                  (float, Price_Dollar), (std::string, LockMessege_Reference), (std::string, Story_Reference),
                  (std::string, Sprite_Name))
};
