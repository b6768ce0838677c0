/*
 * Stores and reloads the total-score claims by passing them on to SaveRecord.
 */
#include "save/cTotalReward.h"

#include "save/SaveRecord.h"

SaveJson::Json cTotalReward::ToJson() const {
    return SaveRecord::ToJson(*this);
}

bool cTotalReward::FromJson(const SaveJson::Json& j, cTotalReward& out) {
    return SaveRecord::FromJson(j, out);
}
