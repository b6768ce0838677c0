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

    SaveJson::Json ToJson() const {
        SaveJson::Json j = SaveJson::Json::object();
        j["StageName"] = SaveJson::Text(StageName);
        j["stageLock"] = SaveJson::Text(stageLock);
        j["nStageUnLockLevel"] = nStageUnLockLevel;
        j["StageBestLevel"] = StageBestLevel;
        return j;
    }
    static bool FromJson(const SaveJson::Json& j, UserStageMode& out) {
        return j.is_object() && SaveJson::Read(j, "StageName", out.StageName) &&
               SaveJson::Read(j, "stageLock", out.stageLock) &&
               SaveJson::Read(j, "nStageUnLockLevel", out.nStageUnLockLevel) &&
               SaveJson::Read(j, "StageBestLevel", out.StageBestLevel);
    }
};
