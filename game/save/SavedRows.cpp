/*
 * Converts character and event table rows to and from JSON by forwarding each overload to
 * SaveRecord, so callers need only the SavedRows header.
 */
#include "save/SavedRows.h"

#include "save/SaveRecord.h"

using Json = SaveJson::Json;

Json SavedRows::ToJson(const CharInfoDataClass& r) {
    return SaveRecord::ToJson(r);
}

bool SavedRows::FromJson(const Json& j, CharInfoDataClass& out) {
    return SaveRecord::FromJson(j, out);
}

Json SavedRows::ToJson(const EventDataClass& r) {
    return SaveRecord::ToJson(r);
}

bool SavedRows::FromJson(const Json& j, EventDataClass& out) {
    return SaveRecord::FromJson(j, out);
}
