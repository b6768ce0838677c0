/*
 * Rows of the total-score list, whose claims are saved by the total they were earned at. The three
 * item methods store the table row before BuildLook, because Counts and RowValue read it; the look
 * is 0 for locked, 1 for claimable and 2 for claimed.
 */
#include "rewards/TotalScrollItem.h"

#include "common/RewardListNames.h"
#include "data/DataMgr.h"
#include "engine/core/Debug.h"
#include "rewards/TotalRewardMgr.h"
#include "save/UserData.h"

bool TotalScrollItem::IsClaimed(int32_t total) {
    for (const UserGetTotalReward& g : UserData::TotalReward().listGetTotalReward)
        if (g.Total == total) return true;
    return false;
}

void TotalScrollItem::GetItem(const TotalRewardDataClass& row) {
    TotalRewardData = row;
    BuildLook(2);
}

void TotalScrollItem::UnLockItem(const TotalRewardDataClass& row) {
    TotalRewardData = row;
    BuildLook(1);
}

void TotalScrollItem::LockItem(const TotalRewardDataClass& row) {
    TotalRewardData = row;
    BuildLook(0);
}

// Works on a copy of the saved claims and hands the whole list back through the setter.
void TotalScrollItem::RecordClaim() {
    cTotalReward claimed = UserData::TotalReward();
    UserGetTotalReward record;
    record.Total = TotalRewardData.total;
    claimed.listGetTotalReward.push_back(record);
    UserData::set_TotalReward(claimed);
}

// Previews the first unclaimed row in table order. The claim has to be recorded first, or the row
// just claimed would be found again.
void TotalScrollItem::MoveNextReward() {
    DataMgr* dm = DataMgr::Instance();
    if (!dm->DataTotalReward) return;
    for (const TotalRewardDataClass& row :
         dm->DataTotalReward->rootData.TotalRewardClass.ListTotalRewardData) {
        if (IsClaimed(row.total)) continue;
        eng::Debug::Log("ItemReward.Value.total = " + std::to_string(row.total));
        if (eng::GameObject* pop = eng::GameObject::Find(RewardListNames::kTotalRewardPopUp))
            if (auto* mgr = pop->GetComponent<TotalRewardMgr>()) mgr->initNextReward(row);
        return;
    }
}
