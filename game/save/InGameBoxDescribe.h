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

    SaveJson::Json ToJson() const;
    static bool FromJson(const SaveJson::Json& j, InGameBoxDescribe& out);
};
