#pragma once
#include "save/SaveJson.h"

// The in-game info boxes already shown (key "IngameBox"), one flag per block family.
class InGameBoxDescribe {
  public:
    bool AllBox = false;
    bool bPrizeBox = false;
    bool bSkilBox = false;
    bool bPowerBox = false;
    bool bCoinBox = false;
    bool bHoneyBox = false;
    bool bBlackHole = false;
    bool bLockBox = false;
    bool bSlotBox = false;

    // Leaves AllBox as it was; SetAllBox works it out again.
    void reset() {
        bPrizeBox = bSkilBox = bPowerBox = bCoinBox = bHoneyBox = bBlackHole = bLockBox = bSlotBox = false;
    }
    void SetAllBox() {
        AllBox =
            bPrizeBox && bSkilBox && bPowerBox && bCoinBox && bHoneyBox && bBlackHole && bLockBox && bSlotBox;
    }

    SaveJson::Json ToJson() const {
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
    static bool FromJson(const SaveJson::Json& j, InGameBoxDescribe& out) {
        return j.is_object() && SaveJson::Read(j, "AllBox", out.AllBox) &&
               SaveJson::Read(j, "bPrizeBox", out.bPrizeBox) && SaveJson::Read(j, "bSkilBox", out.bSkilBox) &&
               SaveJson::Read(j, "bPowerBox", out.bPowerBox) && SaveJson::Read(j, "bCoinBox", out.bCoinBox) &&
               SaveJson::Read(j, "bHoneyBox", out.bHoneyBox) &&
               SaveJson::Read(j, "bBlackHole", out.bBlackHole) &&
               SaveJson::Read(j, "bLockBox", out.bLockBox) && SaveJson::Read(j, "bSlotBox", out.bSlotBox);
    }
};
