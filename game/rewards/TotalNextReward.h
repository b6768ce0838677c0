/*
 * Keeps a copy of the previewed total-score row and shows its reward counts, converted by
 * TotalScrollItem::CountsOf.
 */
#pragma once
#include "data/TotalRewardData.h"
#include "rewards/NextReward.h"
#include "rewards/TotalScrollItem.h"

// The total-score list's preview.
class TotalNextReward : public NextReward {
  public:
    TotalRewardDataClass TotalRewardData;
    void UnLockItem(const TotalRewardDataClass& row) {
        TotalRewardData = row;
        Show(TotalScrollItem::CountsOf(row));
    }
};
