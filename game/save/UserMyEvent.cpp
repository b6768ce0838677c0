#include "save/UserMyEvent.h"

#include <nlohmann/json.hpp>

#include "save/SavedRows.h"

SaveJson::Json UserMyEvent::ToJson() const {
    SaveJson::Json j = SaveJson::Json::object();
    j["bFinish"] = bFinish;
    j["eventcode"] = SavedRows::ToJson(eventcode);
    return j;
}

bool UserMyEvent::FromJson(const SaveJson::Json& j, UserMyEvent& out) {
    if (!j.is_object() || !SaveJson::Read(j, "bFinish", out.bFinish)) return false;
    auto it = j.find("eventcode");
    if (it == j.end() || it->is_null()) return true;
    return SavedRows::FromJson(*it, out.eventcode);
}
