#include "save/cCharList.h"

#include <nlohmann/json.hpp>

SaveJson::Json cCharList::ToJson() const {
    SaveJson::Json j = SaveJson::Json::object();
    j["ListChar"] = SaveJson::WriteList(ListChar);
    return j;
}

bool cCharList::FromJson(const SaveJson::Json& j, cCharList& out) {
    return j.is_object() && SaveJson::ReadList(j, "ListChar", out.ListChar);
}
