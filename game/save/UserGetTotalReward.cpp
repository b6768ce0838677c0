/*
 * Converts UserGetTotalReward to and from JSON, leaving both directions to SaveRecord.
 */
#include "save/UserGetTotalReward.h"

#include "save/SaveRecord.h"

SaveJson::Json UserGetTotalReward::ToJson() const {
    return SaveRecord::ToJson(*this);
}

bool UserGetTotalReward::FromJson(const SaveJson::Json& j, UserGetTotalReward& out) {
    return SaveRecord::FromJson(j, out);
}
