#include "save/TabUser.h"

#include <nlohmann/json.hpp>

SaveJson::Json TabUser::ToJson() const {
    SaveJson::Json j = SaveJson::Json::object();
    j["nTabPos"] = nTabPos;
    j["cUserChar"] = cUserChar ? cUserChar->ToJson() : SaveJson::Json(nullptr);
    return j;
}

bool TabUser::FromJson(const SaveJson::Json& j, TabUser& out) {
    if (!j.is_object() || !SaveJson::Read(j, "nTabPos", out.nTabPos)) return false;
    auto it = j.find("cUserChar");
    if (it == j.end() || it->is_null()) return true;
    UserChar c;
    if (!UserChar::FromJson(*it, c)) return false;
    out.cUserChar = std::move(c);
    return true;
}
