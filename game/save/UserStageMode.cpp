#include "save/UserStageMode.h"

#include <nlohmann/json.hpp>

SaveJson::Json UserStageMode::ToJson() const {
    SaveJson::Json j = SaveJson::Json::object();
    j["StageName"] = SaveJson::Text(StageName);
    j["stageLock"] = SaveJson::Text(stageLock);
    j["nStageUnLockLevel"] = nStageUnLockLevel;
    j["StageBestLevel"] = StageBestLevel;
    return j;
}

bool UserStageMode::FromJson(const SaveJson::Json& j, UserStageMode& out) {
    return j.is_object() && SaveJson::Read(j, "StageName", out.StageName) &&
           SaveJson::Read(j, "stageLock", out.stageLock) &&
           SaveJson::Read(j, "nStageUnLockLevel", out.nStageUnLockLevel) &&
           SaveJson::Read(j, "StageBestLevel", out.StageBestLevel);
}
