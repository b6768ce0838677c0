/*
 * Hands the event record to SaveRecord, both for writing and for reading.
 */
#include "save/cEvent.h"

#include "save/SaveRecord.h"

SaveJson::Json cEvent::ToJson() const {
    return SaveRecord::ToJson(*this);
}

bool cEvent::FromJson(const SaveJson::Json& j, cEvent& out) {
    return SaveRecord::FromJson(j, out);
}
