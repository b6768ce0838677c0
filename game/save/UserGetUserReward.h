#pragma once
#include <cstdint>

#include "save/SaveJson.h"

// A claimed reward of the player-level list.
class UserGetUserReward {
  public:
    int32_t Level = 0;

    SaveJson::Json ToJson() const;
    static bool FromJson(const SaveJson::Json& j, UserGetUserReward& out);
};
