/*
 * Both directions go through the shared SaveRecord functions, without checks here.
 */
#include "save/cCharList.h"

#include "save/SaveRecord.h"

SaveJson::Json cCharList::ToJson() const {
    return SaveRecord::ToJson(*this);
}

bool cCharList::FromJson(const SaveJson::Json& j, cCharList& out) {
    return SaveRecord::FromJson(j, out);
}
