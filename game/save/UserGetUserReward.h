#pragma once
#include <cstdint>

#include "data/TableRow.h"
#include "save/SaveJson.h"

// A claimed reward of the player-level list.
class UserGetUserReward {
  public:
    TABLE_COLUMNS(UserGetUserReward, (int32_t, Level))

    SaveJson::Json ToJson() const;
    static bool FromJson(const SaveJson::Json& j, UserGetUserReward& out);
};
