#pragma once
#include <vector>

#include "data/TableRow.h"
#include "save/SaveJson.h"
#include "save/UserGetTotalReward.h"

// The rewards claimed by total score (key "TotalReward"), in claim order.
class cTotalReward {
  public:
    TABLE_COLUMNS(cTotalReward, (std::vector<UserGetTotalReward>, listGetTotalReward))

    SaveJson::Json ToJson() const;
    static bool FromJson(const SaveJson::Json& j, cTotalReward& out);
};
