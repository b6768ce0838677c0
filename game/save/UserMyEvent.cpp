/*
 * Converts UserMyEvent to and from JSON by way of SaveRecord.
 */
#include "save/UserMyEvent.h"

#include "save/SaveRecord.h"

SaveJson::Json UserMyEvent::ToJson() const {
    return SaveRecord::ToJson(*this);
}

bool UserMyEvent::FromJson(const SaveJson::Json& j, UserMyEvent& out) {
    return SaveRecord::FromJson(j, out);
}
