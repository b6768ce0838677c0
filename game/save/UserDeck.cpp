#include "save/UserDeck.h"

#include <nlohmann/json.hpp>

SaveJson::Json UserDeck::ToJson() const {
    SaveJson::Json j = SaveJson::Json::object();
    j["nDeck_2"] = nDeck_2;
    j["nDeck_3"] = nDeck_3;
    j["nDeck_4"] = nDeck_4;
    return j;
}

bool UserDeck::FromJson(const SaveJson::Json& j, UserDeck& out) {
    return j.is_object() && SaveJson::Read(j, "nDeck_2", out.nDeck_2) &&
           SaveJson::Read(j, "nDeck_3", out.nDeck_3) && SaveJson::Read(j, "nDeck_4", out.nDeck_4);
}
