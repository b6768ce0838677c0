#pragma once
#include "data/UserRewardData.h"
#include "rewards/RewardScrollItem.h"

// A row of the player-level list (table user_reward).
class UserScrollItem : public RewardScrollItem {
  public:
    UserRewardDataClass UserRewardData;

    using RewardScrollItem::GetItem;
    // Store the table row and build the claimed, claimable or locked look.
    void GetItem(const UserRewardDataClass& row);
    void UnLockItem(const UserRewardDataClass& row);
    void LockItem(const UserRewardDataClass& row);

    static RewardCounts CountsOf(const UserRewardDataClass& r) {
        return {r.rainbowbox, r.goldbox, r.silverbox, r.cash, r.gold};
    }
    static bool IsClaimed(int32_t level);

  protected:
    RewardCounts Counts() const override { return CountsOf(UserRewardData); }
    int32_t RowValue() const override { return UserRewardData.user_level; }
    void RecordClaim() override;
    void MoveNextReward() override;
};
