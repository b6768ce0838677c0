#pragma once
#include <vector>

#include "save/SaveJson.h"
#include "save/UserChar.h"

// The stored character list (key "CharList").
class cCharList {
  public:
    std::vector<UserChar> ListChar;

    SaveJson::Json ToJson() const {
        SaveJson::Json j = SaveJson::Json::object();
        j["ListChar"] = SaveJson::WriteList(ListChar);
        return j;
    }
    static bool FromJson(const SaveJson::Json& j, cCharList& out) {
        return j.is_object() && SaveJson::ReadList(j, "ListChar", out.ListChar);
    }
};
