#pragma once
#include <vector>

#include "save/SaveJson.h"
#include "save/UserStageMode.h"

// The stage modes (key "cStageMode").
class cStageMode {
  public:
    std::vector<UserStageMode> listStageMode;

    SaveJson::Json ToJson() const {
        SaveJson::Json j = SaveJson::Json::object();
        j["listStageMode"] = SaveJson::WriteList(listStageMode);
        return j;
    }
    static bool FromJson(const SaveJson::Json& j, cStageMode& out) {
        return j.is_object() && SaveJson::ReadList(j, "listStageMode", out.listStageMode);
    }
};
