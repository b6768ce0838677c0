/*
 * Shows the player's level with its experience bar and rebuilds the level reward list when the
 * pop-up is enabled. Experience is first turned into levels against the reward table, then the
 * rows are compared with the resulting level. The first unclaimed line fills the next-reward
 * preview, and UserScrollItem::MoveNextReward refreshes it through initNextReward. Closing the
 * list has the main screen redraw its level and tabs.
 */
#include "rewards/UserRewardMgr.h"

#include "common/LanguageMgr.h"
#include "common/PopUpMethod.h"
#include "data/DataMgr.h"
#include "engine/core/Debug.h"
#include "rewards/RewardHost.h"
#include "rewards/RewardScrollItem.h"
#include "rewards/UserNextReward.h"
#include "rewards/UserScrollItem.h"
#include "save/UserData.h"

namespace {

const std::vector<UserRewardDataClass>* Rows() {
    DataMgr* dm = DataMgr::Instance();
    return dm->DataUserReward ? &dm->DataUserReward->rootData.UserRewardClass.ListUserRewardData : nullptr;
}

// Passed to UserData::RaiseLevels as the source of the experience each level needs; gives 0 when
// the table or the level's row is missing.
int32_t NeedOf(int32_t level) {
    const UserRewardDataClass* row = DataMgr::Instance()->DataUserReward
                                         ? DataMgr::Instance()->DataUserReward->dicData.Find(level)
                                         : nullptr;
    return row ? row->ExpNeed_each : 0;
}

void Show(eng::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

void UserRewardMgr::OnEnable() {
    if (skelroofAni) {
        skelroofAni->Initialize(true);
        skelroofAni->state().SetAnimation(
            0, LanguageMgr::Instance()->isEnglish() ? "love rewards_en" : "love rewards_ko", false);
    }
    if (labelRewards)
        LanguageMgr::Instance()->GetLanguage("UserRewards_text", labelRewards.get(),
                                             LanguageMgr::typeFont::typeFontBold);
    // Must come before the list is built: CreateScrollView reads the level from UserData, and a
    // level gained here decides which rows are open.
    initUserLevel();
    CreateScrollView();
}

void UserRewardMgr::initUserLevel() {
    const std::vector<UserRewardDataClass>* rows = Rows();
    // The last row is taken as the highest level, so the table has to be in ascending order.
    // Without rows the top is 1, and a level 1 player is shown as being at the maximum.
    const int32_t top = rows && !rows->empty() ? rows->back().user_level : 1;
    const auto [level, exp, need] = UserData::RaiseLevels(top, NeedOf);
    const bool atTop = level >= top;
    if (UserLevelLabel) UserLevelLabel->set_text(std::to_string(level));
    // The casts keep the fraction: 30 of 120 experience gives 0.25, where integer division would
    // give 0. A need of 0 shows a full bar instead of dividing by zero.
    if (UserLevelSlider)
        UserLevelSlider->set_value(atTop      ? 1.f
                                   : need > 0 ? static_cast<float>(exp) / static_cast<float>(need)
                                              : 1.f);
    if (UserLevelCurrentExpLabel) UserLevelCurrentExpLabel->set_text(std::to_string(exp));
    if (UserLevelNextExpLabel) UserLevelNextExpLabel->set_text(std::to_string(need));
    if (UserLevelCurrentExpLabel) Show(UserLevelCurrentExpLabel->gameObject(), !atTop);
    if (UserLevelNextExpLabel) Show(UserLevelNextExpLabel->gameObject(), !atTop);
    Show(objUserSlush.get(), !atTop);
    Show(objUserMax.get(), atTop);
}

void UserRewardMgr::CreateScrollView() {
    const int32_t level = UserData::UserLevel();
    if (labelListLevel) labelListLevel->set_text(std::to_string(level));
    eng::UIGrid* grid = PopUpMethod::Instance()->ResetGrid(objScrollView.get());
    const std::vector<UserRewardDataClass>* rows = Rows();
    if (!grid || !rows) return;
    bool previewed = false;
    for (const UserRewardDataClass& row : *rows) {
        // Level 1 gets no line, and UserScrollItem::MoveNextReward skips it as well; the two must
        // agree, or the preview could show a row the list does not have.
        if (row.user_level == 1) continue;
        eng::GameObject* line = PopUpMethod::Instance()->CreateScrollItem(rowTemplate, grid);
        auto* item = line ? line->GetComponent<UserScrollItem>() : nullptr;
        if (!item) continue;
        line->set_name("UserReward_" + std::to_string(row.user_level));
        // A row opens at its own level: at level 5, row 5 can be claimed and row 6 is locked.
        const bool locked = level < row.user_level;
        const bool claimed = !locked && UserScrollItem::IsClaimed(row.user_level);
        if (locked)
            item->LockItem(row);
        else if (!claimed)
            item->UnLockItem(row);
        else
            item->GetItem(row);
        // Rows come in table order, so this picks the earliest unclaimed one, locked or not. When
        // all are claimed, the preview is not touched.
        if (!claimed && !previewed) {
            previewed = true;
            initNextReward(row);
        }
    }
    grid->Reposition();
}

void UserRewardMgr::initNextReward(const UserRewardDataClass& row) {
    if (objNextTurnLabel)
        if (auto* l = objNextTurnLabel->GetComponent<eng::UILabel>())
            l->set_text(std::to_string(row.user_level));
    if (auto* preview = objNextReward ? objNextReward->GetComponent<UserNextReward>() : nullptr)
        preview->UnLockItem(row);
}

// Refuses to close while a reward hand-out is running.
void UserRewardMgr::CloseUserRewardPopUp() {
    if (RewardScrollItem::HandOutRunning()) return;
    gameObject()->SetActive(false);
    if (mainMgr) {
        mainMgr->initUserLevel();
        mainMgr->RefreshTabUI();
    }
}

// Only has the main screen redraw the currency; the pop-up's active state is not changed here.
void UserRewardMgr::CloseUserPopUp() {
    if (mainMgr) mainMgr->RedrawCurrency();
}
