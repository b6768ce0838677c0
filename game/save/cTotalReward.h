#pragma once
#include <vector>

#include "save/SaveJson.h"
#include "save/UserGetTotalReward.h"

// The rewards claimed by total score (key "TotalReward"), in claim order.
class cTotalReward {
  public:
    std::vector<UserGetTotalReward> listGetTotalReward;

    SaveJson::Json ToJson() const {
        SaveJson::Json j = SaveJson::Json::object();
        j["listGetTotalReward"] = SaveJson::WriteList(listGetTotalReward);
        return j;
    }
    static bool FromJson(const SaveJson::Json& j, cTotalReward& out) {
        return j.is_object() && SaveJson::ReadList(j, "listGetTotalReward", out.listGetTotalReward);
    }
};
