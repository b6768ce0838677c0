#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "data/TableRow.h"
#include "save/SaveJson.h"

// One stage mode of the player: its lock and best turn.
class UserStageMode {
  public:
    TABLE_COLUMNS(UserStageMode, (std::optional<std::string>, StageName),
                  (std::optional<std::string>, stageLock), (int32_t, nStageUnLockLevel),
                  (int32_t, StageBestLevel))

    SaveJson::Json ToJson() const;
    static bool FromJson(const SaveJson::Json& j, UserStageMode& out);
};
