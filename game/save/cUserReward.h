#pragma once
#include <vector>

#include "data/TableRow.h"
#include "save/SaveJson.h"
#include "save/UserGetUserReward.h"

// The rewards claimed by player level (key "UserReward"), in claim order.
class cUserReward {
  public:
    TABLE_COLUMNS(cUserReward, (std::vector<UserGetUserReward>, listGetUserReward))

    SaveJson::Json ToJson() const;
    static bool FromJson(const SaveJson::Json& j, cUserReward& out);
};
