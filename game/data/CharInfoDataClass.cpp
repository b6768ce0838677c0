/*
 * Converts a character's master row from table JSON and back to JSON for storing. Both directions
 * spell the same fifteen column names, so a column renamed or added in one must change in the
 * other, or stored rows stop matching.
 */
#include "data/CharInfoDataClass.h"

// The chain stops at the first column that fails, leaving the later fields as they were; a row
// that answers false is only partly filled and must not be used.
bool CharInfoDataClass::Read(TableParser& p) {
    return p.Int("char_id", char_id) && p.Text("CharName_Reference", CharName_Reference) &&
           p.Text("SkillText_Reference", SkillText_Reference) && p.Text("SkillActText", SkillActText) &&
           p.Int("cooldown", cooldown) && p.Text("grade", grade) && p.Int("MaxLV", MaxLV) &&
           p.Text("LV_Type", LV_Type) && p.Text("Unlock_condition", Unlock_condition) &&
           p.Int("UserRewards", UserRewards) && p.Int("Price_Cash", Price_Cash) &&
           p.Float("Price_Dollar", Price_Dollar) && p.Text("LockMessege_Reference", LockMessege_Reference) &&
           p.Text("Story_Reference", Story_Reference) && p.Text("Sprite_Name", Sprite_Name);
}

// A list of pairs that each start with a string becomes a JSON object, not an array. Price_Dollar
// widens from float to double, so 0.99f is written as about 0.99000001 and narrows back to the
// same float.
nlohmann::json CharInfoDataClass::ToJson() const {
    return nlohmann::json{{"char_id", char_id},
                          {"CharName_Reference", CharName_Reference},
                          {"SkillText_Reference", SkillText_Reference},
                          {"SkillActText", SkillActText},
                          {"cooldown", cooldown},
                          {"grade", grade},
                          {"MaxLV", MaxLV},
                          {"LV_Type", LV_Type},
                          {"Unlock_condition", Unlock_condition},
                          {"UserRewards", UserRewards},
                          {"Price_Cash", Price_Cash},
                          {"Price_Dollar", Price_Dollar},
                          {"LockMessege_Reference", LockMessege_Reference},
                          {"Story_Reference", Story_Reference},
                          {"Sprite_Name", Sprite_Name}};
}
