#pragma once
#include <cstdint>
#include <optional>

#include "save/SaveJson.h"
#include "save/UserChar.h"

// One slot of a deck; an empty slot has no character.
class TabUser {
  public:
    int32_t nTabPos = 0;
    std::optional<UserChar> cUserChar;

    SaveJson::Json ToJson() const;
    static bool FromJson(const SaveJson::Json& j, TabUser& out);
};
