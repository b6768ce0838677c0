/*
 * Turns the tutorial flags into JSON and back through SaveRecord.
 */
#include "save/TutorialClass.h"

#include "save/SaveRecord.h"

SaveJson::Json TutorialClass::ToJson() const {
    return SaveRecord::ToJson(*this);
}

bool TutorialClass::FromJson(const SaveJson::Json& j, TutorialClass& out) {
    return SaveRecord::FromJson(j, out);
}
