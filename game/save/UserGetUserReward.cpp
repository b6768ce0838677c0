#include "save/UserGetUserReward.h"

#include <nlohmann/json.hpp>

SaveJson::Json UserGetUserReward::ToJson() const {
    return SaveJson::Json{{"Level", Level}};
}

bool UserGetUserReward::FromJson(const SaveJson::Json& j, UserGetUserReward& out) {
    return j.is_object() && SaveJson::Read(j, "Level", out.Level);
}
