/*
 * Leaves the writing and reading of the deck record to SaveRecord's functions.
 */
#include "save/cTabCharList.h"

#include "save/SaveRecord.h"

SaveJson::Json cTabCharList::ToJson() const {
    return SaveRecord::ToJson(*this);
}

bool cTabCharList::FromJson(const SaveJson::Json& j, cTabCharList& out) {
    return SaveRecord::FromJson(j, out);
}
