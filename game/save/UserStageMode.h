#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "save/SaveJson.h"

// One stage mode of the player: its lock and best turn.
class UserStageMode {
  public:
    std::optional<std::string> StageName;
    std::optional<std::string> stageLock;
    int32_t nStageUnLockLevel = 0;
    int32_t StageBestLevel = 0;

    SaveJson::Json ToJson() const;
    static bool FromJson(const SaveJson::Json& j, UserStageMode& out);
};
