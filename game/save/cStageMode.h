/*
 * Declares the stage modes as one table column, with a pair of methods to store and reload them.
 */
#pragma once
#include <vector>

#include "data/TableRow.h"
#include "save/SaveJson.h"
#include "save/UserStageMode.h"

// The stage modes (key "cStageMode").
class cStageMode {
  public:
    TABLE_COLUMNS(cStageMode, (std::vector<UserStageMode>, listStageMode))

    SaveJson::Json ToJson() const;
    static bool FromJson(const SaveJson::Json& j, cStageMode& out);
};
