#include "save/UserChar.h"

#include <nlohmann/json.hpp>

#include "save/SaveTables.h"
#include "save/SavedRows.h"

namespace {

bool ConditionIs(const std::optional<CharInfoDataClass>& row, std::string_view condition) {
    if (!row) return false;
    return std::string_view(SavedRows::Text(row->Unlock_condition)) == condition;
}

}  // namespace

bool UserChar::isMaxLevel() const {
    return CharLevel == SaveTables::CharMaxLevel(*this);
}

bool UserChar::isPackage() const {
    return ConditionIs(CharData, "Package");
}

bool UserChar::isEvent() const {
    return ConditionIs(CharData, "Package") || ConditionIs(CharData, "Cash") ||
           ConditionIs(CharData, "Friends") || ConditionIs(CharData, "Facebook");
}

SaveJson::Json UserChar::ToJson() const {
    SaveJson::Json j = SaveJson::Json::object();
    j["strCharType"] = strCharType;
    j["CharData"] = CharData ? SavedRows::ToJson(*CharData) : SaveJson::Json(nullptr);
    j["CharCurrentExp"] = CharCurrentExp;
    j["CharCurrentNeedExp"] = CharCurrentNeedExp;
    j["CharLevel"] = CharLevel;
    return j;
}

bool UserChar::FromJson(const SaveJson::Json& j, UserChar& out) {
    if (!j.is_object()) return false;
    UserChar c;
    if (!SaveJson::Read(j, "strCharType", c.strCharType) ||
        !SaveJson::Read(j, "CharCurrentExp", c.CharCurrentExp) ||
        !SaveJson::Read(j, "CharCurrentNeedExp", c.CharCurrentNeedExp) ||
        !SaveJson::Read(j, "CharLevel", c.CharLevel))
        return false;
    if (auto it = j.find("CharData"); it != j.end() && !it->is_null()) {
        CharInfoDataClass row{};
        if (!SavedRows::FromJson(*it, row)) return false;
        c.CharData = std::move(row);
    }
    out = std::move(c);
    return true;
}
