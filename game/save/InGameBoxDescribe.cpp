/*
 * Hands both directions to SaveRecord, so the column list alone decides the JSON form.
 */
#include "save/InGameBoxDescribe.h"

#include "save/SaveRecord.h"

SaveJson::Json InGameBoxDescribe::ToJson() const {
    return SaveRecord::ToJson(*this);
}

bool InGameBoxDescribe::FromJson(const SaveJson::Json& j, InGameBoxDescribe& out) {
    return SaveRecord::FromJson(j, out);
}
