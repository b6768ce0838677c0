/*
 * Converts the mirror to and from JSON, handling Revision beside what SaveRecord covers; a
 * negative or non-integer Revision fails the read, an absent one leaves the field alone.
 */
#include "save/UserDataClass.h"

#include "save/SaveRecord.h"

SaveJson::Json UserDataClass::ToJson() const {
    SaveJson::Json j = SaveRecord::ToJson(*this);
    j["Revision"] = Revision;
    return j;
}

bool UserDataClass::FromJson(const SaveJson::Json& j, UserDataClass& out) {
    if (!SaveRecord::FromJson(j, out)) return false;
    if (auto it = j.find("Revision"); it != j.end()) {
        if (!it->is_number_integer() || it->get<int64_t>() < 0) return false;
        out.Revision = it->get<int64_t>();
    }
    return true;
}
