/*
 * Rows of the player-level list, whose claims are saved by level. The item methods store the table
 * row before BuildLook, because Counts and RowValue read it; the look is 0 for locked, 1 for
 * claimable and 2 for claimed.
 */
#include "rewards/UserScrollItem.h"

#include "common/RewardListNames.h"
#include "data/DataMgr.h"
#include "engine/core/Debug.h"
#include "rewards/UserRewardMgr.h"
#include "save/UserData.h"

bool UserScrollItem::IsClaimed(int32_t level) {
    for (const UserGetUserReward& g : UserData::UserReward().listGetUserReward)
        if (g.Level == level) return true;
    return false;
}

void UserScrollItem::GetItem(const UserRewardDataClass& row) {
    UserRewardData = row;
    BuildLook(2);
}

void UserScrollItem::UnLockItem(const UserRewardDataClass& row) {
    UserRewardData = row;
    BuildLook(1);
}

void UserScrollItem::LockItem(const UserRewardDataClass& row) {
    UserRewardData = row;
    BuildLook(0);
}

// Appends to a copy of the saved claims and stores the whole list back through the setter.
void UserScrollItem::RecordClaim() {
    cUserReward claimed = UserData::UserReward();
    UserGetUserReward record;
    record.Level = UserRewardData.user_level;
    claimed.listGetUserReward.push_back(record);
    UserData::set_UserReward(claimed);
}

// Level 1 has no line in the list, so it is passed over like a claimed row. Relies on the claim
// being recorded already, as otherwise the same row would come up again.
void UserScrollItem::MoveNextReward() {
    DataMgr* dm = DataMgr::Instance();
    if (!dm->DataUserReward) return;
    for (const UserRewardDataClass& row : dm->DataUserReward->rootData.UserRewardClass.ListUserRewardData) {
        if (row.user_level == 1 || IsClaimed(row.user_level)) continue;
        eng::Debug::Log("ItemReward.Value.user_level = " + std::to_string(row.user_level));
        if (eng::GameObject* pop = eng::GameObject::Find(RewardListNames::kUserRewardPopUp))
            if (auto* mgr = pop->GetComponent<UserRewardMgr>()) mgr->initNextReward(row);
        return;
    }
}
