#include "save/cStageMode.h"

#include <nlohmann/json.hpp>

SaveJson::Json cStageMode::ToJson() const {
    SaveJson::Json j = SaveJson::Json::object();
    j["listStageMode"] = SaveJson::WriteList(listStageMode);
    return j;
}

bool cStageMode::FromJson(const SaveJson::Json& j, cStageMode& out) {
    return j.is_object() && SaveJson::ReadList(j, "listStageMode", out.listStageMode);
}
