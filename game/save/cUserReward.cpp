#include "save/cUserReward.h"

#include <nlohmann/json.hpp>

SaveJson::Json cUserReward::ToJson() const {
    SaveJson::Json j = SaveJson::Json::object();
    j["listGetUserReward"] = SaveJson::WriteList(listGetUserReward);
    return j;
}

bool cUserReward::FromJson(const SaveJson::Json& j, cUserReward& out) {
    return j.is_object() && SaveJson::ReadList(j, "listGetUserReward", out.listGetUserReward);
}
