/*
 * Converts UserGetUserReward to and from JSON, leaving both directions to SaveRecord.
 */
#include "save/UserGetUserReward.h"

#include "save/SaveRecord.h"

SaveJson::Json UserGetUserReward::ToJson() const {
    return SaveRecord::ToJson(*this);
}

bool UserGetUserReward::FromJson(const SaveJson::Json& j, UserGetUserReward& out) {
    return SaveRecord::FromJson(j, out);
}
