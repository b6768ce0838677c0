#pragma once
#include <cstdint>

#include "save/SaveJson.h"

// A claimed reward of the total-score list.
class UserGetTotalReward {
  public:
    int32_t Total = 0;

    SaveJson::Json ToJson() const;
    static bool FromJson(const SaveJson::Json& j, UserGetTotalReward& out);
};
