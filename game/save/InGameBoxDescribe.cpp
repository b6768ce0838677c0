#include "save/InGameBoxDescribe.h"

#include <nlohmann/json.hpp>

SaveJson::Json InGameBoxDescribe::ToJson() const {
    SaveJson::Json j = SaveJson::Json::object();
    j["AllBox"] = AllBox;
    j["bPrizeBox"] = bPrizeBox;
    j["bSkilBox"] = bSkilBox;
    j["bPowerBox"] = bPowerBox;
    j["bCoinBox"] = bCoinBox;
    j["bHoneyBox"] = bHoneyBox;
    j["bBlackHole"] = bBlackHole;
    j["bLockBox"] = bLockBox;
    j["bSlotBox"] = bSlotBox;
    return j;
}

bool InGameBoxDescribe::FromJson(const SaveJson::Json& j, InGameBoxDescribe& out) {
    return j.is_object() && SaveJson::Read(j, "AllBox", out.AllBox) &&
           SaveJson::Read(j, "bPrizeBox", out.bPrizeBox) && SaveJson::Read(j, "bSkilBox", out.bSkilBox) &&
           SaveJson::Read(j, "bPowerBox", out.bPowerBox) && SaveJson::Read(j, "bCoinBox", out.bCoinBox) &&
           SaveJson::Read(j, "bHoneyBox", out.bHoneyBox) && SaveJson::Read(j, "bBlackHole", out.bBlackHole) &&
           SaveJson::Read(j, "bLockBox", out.bLockBox) && SaveJson::Read(j, "bSlotBox", out.bSlotBox);
}
