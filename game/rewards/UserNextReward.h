/*
 * Keeps a copy of the previewed player-level row and shows its reward counts, converted by
 * UserScrollItem::CountsOf.
 */
#pragma once
#include "data/UserRewardData.h"
#include "rewards/NextReward.h"
#include "rewards/UserScrollItem.h"

// The player-level list's preview.
class UserNextReward : public NextReward {
  public:
    UserRewardDataClass UserRewardData;
    void UnLockItem(const UserRewardDataClass& row) {
        UserRewardData = row;
        Show(UserScrollItem::CountsOf(row));
    }
};
