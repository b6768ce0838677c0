/*
 * Stores and reloads the player-level claims by passing them on to SaveRecord.
 */
#include "save/cUserReward.h"

#include "save/SaveRecord.h"

SaveJson::Json cUserReward::ToJson() const {
    return SaveRecord::ToJson(*this);
}

bool cUserReward::FromJson(const SaveJson::Json& j, cUserReward& out) {
    return SaveRecord::FromJson(j, out);
}
