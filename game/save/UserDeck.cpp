/*
 * Converts UserDeck to and from JSON through the shared SaveRecord code.
 */
#include "save/UserDeck.h"

#include "save/SaveRecord.h"

SaveJson::Json UserDeck::ToJson() const {
    return SaveRecord::ToJson(*this);
}

bool UserDeck::FromJson(const SaveJson::Json& j, UserDeck& out) {
    return SaveRecord::FromJson(j, out);
}
