/*
 * Adds up the best levels of the stage modes into a total score and rebuilds the reward list
 * against it when the pop-up is enabled. A table row becomes a line that is locked, claimable or
 * claimed, the claims being read from the save through TotalScrollItem. The first unclaimed line
 * also fills the next-reward preview, which TotalScrollItem::MoveNextReward refreshes later
 * through initNextReward.
 */
#include "rewards/TotalRewardMgr.h"

#include "common/LanguageMgr.h"
#include "common/PopUpMethod.h"
#include "data/DataMgr.h"
#include "engine/core/Debug.h"
#include "rewards/RewardHost.h"
#include "rewards/RewardScrollItem.h"
#include "rewards/TotalNextReward.h"
#include "rewards/TotalScrollItem.h"
#include "save/UserData.h"

// Sums in 64 bits and caps the result at INT32_MAX, since a wrapped, negative total would lock
// rows the player has reached.
int32_t TotalRewardMgr::GetAllStageScore() {
    int64_t total = 0;
    for (const UserStageMode& m : UserData::StageMode().listStageMode)
        total += m.StageBestLevel;
    return total > INT32_MAX ? INT32_MAX : static_cast<int32_t>(total);
}

void TotalRewardMgr::OnEnable() {
    if (skelroofAni) {
        skelroofAni->Initialize(true);
        skelroofAni->state().SetAnimation(
            0, LanguageMgr::Instance()->isEnglish() ? "total rewards_en" : "total rewards_ko", false);
    }
    if (labelRewards)
        LanguageMgr::Instance()->GetLanguage("TotalRewards_text", labelRewards.get(),
                                             LanguageMgr::typeFont::typeFontNomal);
    CreateScrollView();
}

void TotalRewardMgr::CreateScrollView() {
    const int32_t score = GetAllStageScore();
    if (labelTotalScore) labelTotalScore->set_text(std::to_string(score));
    eng::UIGrid* grid = PopUpMethod::Instance()->ResetGrid(objScrollView.get());
    DataMgr* dm = DataMgr::Instance();
    if (!grid || !dm->DataTotalReward) return;
    bool previewed = false;
    for (const TotalRewardDataClass& row :
         dm->DataTotalReward->rootData.TotalRewardClass.ListTotalRewardData) {
        eng::GameObject* line = PopUpMethod::Instance()->CreateScrollItem(rowTemplate, grid);
        auto* item = line ? line->GetComponent<TotalScrollItem>() : nullptr;
        if (!item) continue;
        line->set_name("TotalReward_" + std::to_string(row.total));
        // Reaching the exact total is enough: with a score of 50, the row for 50 is open and the
        // row for 51 is locked.
        const bool locked = score < row.total;
        const bool claimed = !locked && TotalScrollItem::IsClaimed(row.total);
        if (locked) {
            item->LockItem(row);
        } else if (!claimed) {
            item->UnLockItem(row);
        } else {
            eng::Debug::Log("ItemReward.Value.total = " + std::to_string(row.total));
            item->GetItem(row);
        }
        // A locked row can be the preview too: with a score of 30 and the rows 10 and 20 claimed,
        // the row for 40 is shown. When all rows are claimed, the preview is left as it was.
        if (!claimed && !previewed) {
            previewed = true;
            initNextReward(row);
        }
    }
    grid->Reposition();
}

void TotalRewardMgr::initNextReward(const TotalRewardDataClass& row) {
    if (objNextTurnLabel)
        if (auto* l = objNextTurnLabel->GetComponent<eng::UILabel>()) l->set_text(std::to_string(row.total));
    if (auto* preview = objNextReward ? objNextReward->GetComponent<TotalNextReward>() : nullptr)
        preview->UnLockItem(row);
}

// Does nothing while a reward hand-out is running, so the pop-up stays open until that has ended.
void TotalRewardMgr::CloseTotalPopUp() {
    if (RewardScrollItem::HandOutRunning()) return;
    gameObject()->SetActive(false);
    // The screen behind redraws its total, goal and alarm: the mode list's, else the main screen's.
    if (StageMgr)
        StageMgr->initTotal();
    else if (mainMgr)
        mainMgr->initTotal();
}
