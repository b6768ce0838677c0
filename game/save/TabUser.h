#pragma once
#include <cstdint>
#include <optional>

#include "data/TableRow.h"
#include "save/SaveJson.h"
#include "save/UserChar.h"

// One slot of a deck; an empty slot has no character.
class TabUser {
  public:
    TABLE_COLUMNS(TabUser, (int32_t, nTabPos), (std::optional<UserChar>, cUserChar))

    SaveJson::Json ToJson() const;
    static bool FromJson(const SaveJson::Json& j, TabUser& out);
};
