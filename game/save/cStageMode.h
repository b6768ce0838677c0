#pragma once
#include <vector>

#include "save/SaveJson.h"
#include "save/UserStageMode.h"

// The stage modes (key "cStageMode").
class cStageMode {
  public:
    std::vector<UserStageMode> listStageMode;

    SaveJson::Json ToJson() const;
    static bool FromJson(const SaveJson::Json& j, cStageMode& out);
};
