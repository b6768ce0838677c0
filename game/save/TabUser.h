#pragma once
#include <cstdint>
#include <optional>

#include "save/SaveJson.h"
#include "save/UserChar.h"

// One slot of a deck; an empty slot has no character.
class TabUser {
  public:
    int32_t nTabPos = 0;
    std::optional<UserChar> cUserChar;

    SaveJson::Json ToJson() const {
        SaveJson::Json j = SaveJson::Json::object();
        j["nTabPos"] = nTabPos;
        j["cUserChar"] = cUserChar ? cUserChar->ToJson() : SaveJson::Json(nullptr);
        return j;
    }
    static bool FromJson(const SaveJson::Json& j, TabUser& out) {
        if (!j.is_object() || !SaveJson::Read(j, "nTabPos", out.nTabPos)) return false;
        auto it = j.find("cUserChar");
        if (it == j.end() || it->is_null()) return true;
        UserChar c;
        if (!UserChar::FromJson(*it, c)) return false;
        out.cUserChar = std::move(c);
        return true;
    }
};
