#include "save/UserGetTotalReward.h"

#include <nlohmann/json.hpp>

SaveJson::Json UserGetTotalReward::ToJson() const {
    return SaveJson::Json{{"Total", Total}};
}

bool UserGetTotalReward::FromJson(const SaveJson::Json& j, UserGetTotalReward& out) {
    return j.is_object() && SaveJson::Read(j, "Total", out.Total);
}
