/*
 * Turns a deck slot into JSON and back through SaveRecord.
 */
#include "save/TabUser.h"

#include "save/SaveRecord.h"

SaveJson::Json TabUser::ToJson() const {
    return SaveRecord::ToJson(*this);
}

bool TabUser::FromJson(const SaveJson::Json& j, TabUser& out) {
    return SaveRecord::FromJson(j, out);
}
