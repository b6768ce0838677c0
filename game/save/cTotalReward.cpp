#include "save/cTotalReward.h"

#include <nlohmann/json.hpp>

SaveJson::Json cTotalReward::ToJson() const {
    SaveJson::Json j = SaveJson::Json::object();
    j["listGetTotalReward"] = SaveJson::WriteList(listGetTotalReward);
    return j;
}

bool cTotalReward::FromJson(const SaveJson::Json& j, cTotalReward& out) {
    return j.is_object() && SaveJson::ReadList(j, "listGetTotalReward", out.listGetTotalReward);
}
