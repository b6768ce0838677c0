/*
 * Converts UserStageMode to and from JSON by way of SaveRecord.
 */
#include "save/UserStageMode.h"

#include "save/SaveRecord.h"

SaveJson::Json UserStageMode::ToJson() const {
    return SaveRecord::ToJson(*this);
}

bool UserStageMode::FromJson(const SaveJson::Json& j, UserStageMode& out) {
    return SaveRecord::FromJson(j, out);
}
