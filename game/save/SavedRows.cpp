#include "save/SavedRows.h"

namespace {

using Json = SaveJson::Json;

Json Value(const std::string& s) {
    return Json(s);
}
Json Value(int32_t v) {
    return Json(v);
}
Json Value(float v) {
    return Json(v);
}

}  // namespace

Json SavedRows::ToJson(const CharInfoDataClass& r) {
    Json j = Json::object();
    j["char_id"] = Value(r.char_id);
    j["CharName_Reference"] = Value(r.CharName_Reference);
    j["SkillText_Reference"] = Value(r.SkillText_Reference);
    j["SkillActText"] = Value(r.SkillActText);
    j["cooldown"] = Value(r.cooldown);
    j["grade"] = Value(r.grade);
    j["MaxLV"] = Value(r.MaxLV);
    j["LV_Type"] = Value(r.LV_Type);
    j["Unlock_condition"] = Value(r.Unlock_condition);
    j["UserRewards"] = Value(r.UserRewards);
    j["Price_Cash"] = Value(r.Price_Cash);
    j["Price_Dollar"] = Value(r.Price_Dollar);
    j["LockMessege_Reference"] = Value(r.LockMessege_Reference);
    j["Story_Reference"] = Value(r.Story_Reference);
    j["Sprite_Name"] = Value(r.Sprite_Name);
    return j;
}

bool SavedRows::FromJson(const Json& j, CharInfoDataClass& out) {
    if (!j.is_object()) return false;
    CharInfoDataClass r{};
    bool ok = SaveJson::Read(j, "char_id", r.char_id) &&
              SaveJson::Read(j, "CharName_Reference", r.CharName_Reference) &&
              SaveJson::Read(j, "SkillText_Reference", r.SkillText_Reference) &&
              SaveJson::Read(j, "SkillActText", r.SkillActText) &&
              SaveJson::Read(j, "cooldown", r.cooldown) && SaveJson::Read(j, "grade", r.grade) &&
              SaveJson::Read(j, "MaxLV", r.MaxLV) && SaveJson::Read(j, "LV_Type", r.LV_Type) &&
              SaveJson::Read(j, "Unlock_condition", r.Unlock_condition) &&
              SaveJson::Read(j, "UserRewards", r.UserRewards) &&
              SaveJson::Read(j, "Price_Cash", r.Price_Cash) &&
              SaveJson::Read(j, "Price_Dollar", r.Price_Dollar) &&
              SaveJson::Read(j, "LockMessege_Reference", r.LockMessege_Reference) &&
              SaveJson::Read(j, "Story_Reference", r.Story_Reference) &&
              SaveJson::Read(j, "Sprite_Name", r.Sprite_Name);
    if (!ok) return false;
    out = std::move(r);
    return true;
}

Json SavedRows::ToJson(const EventDataClass& r) {
    Json j = Json::object();
    j["NUMBER"] = Value(r.NUMBER);
    j["code"] = Value(r.code);
    j["gold"] = Value(r.gold);
    j["cash"] = Value(r.cash);
    j["silverbox"] = Value(r.silverbox);
    j["goldbox"] = Value(r.goldbox);
    j["rainbowbox"] = Value(r.rainbowbox);
    j["unlock_id"] = Value(r.unlock_id);
    j["character_id"] = Value(r.character_id);
    j["character"] = Value(r.character);
    return j;
}

bool SavedRows::FromJson(const Json& j, EventDataClass& out) {
    if (!j.is_object()) return false;
    EventDataClass r{};
    bool ok = SaveJson::Read(j, "NUMBER", r.NUMBER) && SaveJson::Read(j, "code", r.code) &&
              SaveJson::Read(j, "gold", r.gold) && SaveJson::Read(j, "cash", r.cash) &&
              SaveJson::Read(j, "silverbox", r.silverbox) && SaveJson::Read(j, "goldbox", r.goldbox) &&
              SaveJson::Read(j, "rainbowbox", r.rainbowbox) && SaveJson::Read(j, "unlock_id", r.unlock_id) &&
              SaveJson::Read(j, "character_id", r.character_id) &&
              SaveJson::Read(j, "character", r.character);
    if (!ok) return false;
    out = std::move(r);
    return true;
}
