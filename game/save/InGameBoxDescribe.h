#pragma once
#include "data/TableRow.h"
#include "save/SaveJson.h"

// The in-game info boxes already shown (key "IngameBox"), one flag per block family.
class InGameBoxDescribe {
  public:
    TABLE_COLUMNS(InGameBoxDescribe, (bool, AllBox), (bool, bPrizeBox), (bool, bSkilBox), (bool, bPowerBox),
                  (bool, bCoinBox), (bool, bHoneyBox), (bool, bBlackHole), (bool, bLockBox), (bool, bSlotBox))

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
