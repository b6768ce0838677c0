/*
 * Ties a total_reward table row to the shared reward row: the base class gets counts, row value,
 * claim record and next preview through the overrides.
 */
#pragma once
#include "data/TotalRewardData.h"
#include "rewards/RewardScrollItem.h"

// A row of the total-score list (table total_reward).
class TotalScrollItem : public RewardScrollItem {
  public:
    TotalRewardDataClass TotalRewardData;

    using RewardScrollItem::GetItem;
    // Would hide the inherited GetItem without the using declaration above.
    void GetItem(const TotalRewardDataClass& row);
    void UnLockItem(const TotalRewardDataClass& row);
    void LockItem(const TotalRewardDataClass& row);

    // Filled by position, so the order must match the members of RewardCounts.
    static RewardCounts CountsOf(const TotalRewardDataClass& r) {
        return {r.rainbowbox, r.goldbox, r.silverbox, r.cash, r.gold};
    }
    static bool IsClaimed(int32_t total);

  protected:
    RewardCounts Counts() const override { return CountsOf(TotalRewardData); }
    int32_t RowValue() const override { return TotalRewardData.total; }
    void RecordClaim() override;
    void MoveNextReward() override;
};
