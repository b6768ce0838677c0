#pragma once
#include <cstdint>

#include "data/TableRow.h"
#include "save/SaveJson.h"

// A claimed reward of the total-score list.
class UserGetTotalReward {
  public:
    TABLE_COLUMNS(UserGetTotalReward, (int32_t, Total))

    SaveJson::Json ToJson() const;
    static bool FromJson(const SaveJson::Json& j, UserGetTotalReward& out);
};
