/*
 * Passes the stage modes through SaveRecord in both directions, adding no steps.
 */
#include "save/cStageMode.h"

#include "save/SaveRecord.h"

SaveJson::Json cStageMode::ToJson() const {
    return SaveRecord::ToJson(*this);
}

bool cStageMode::FromJson(const SaveJson::Json& j, cStageMode& out) {
    return SaveRecord::FromJson(j, out);
}
