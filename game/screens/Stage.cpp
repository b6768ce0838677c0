/*
 * Builds the mode screen: the best levels of the saved modes are summed into one total, which sets
 * the goal bar, the reward box and the lock of each row. CreateScrollView adds rows without
 * removing earlier ones, so a second call would double the list. initTotal can run again to
 * refresh the total, goal and alarm, but it does not touch rows that already exist. The two Play
 * methods show a reward's effect and roll the counter to the balance UserData holds by then, so
 * the reward has to be stored before they are called.
 */
#include "screens/Stage.h"

#include <string>

#include "common/CashGoldRolling.h"
#include "common/LanguageMgr.h"
#include "common/PlayGSMgr.h"
#include "common/SoundMgr.h"
#include "common/StageNames.h"
#include "data/DataMgr.h"
#include "data/StageData.h"
#include "data/TotalRewardData.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneManager.h"
#include "engine/res/Resources.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UINames.h"
#include "save/UserData.h"
#include "screens/StageScrollItem.h"

namespace {
void Show(eng::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
void Show(eng::UILabel* label, bool on) {
    if (label) label->gameObject()->SetActive(on);
}
// Returns null when nothing was instantiated, so a caller must check before using the result.
// Local position and scale are reset so that the new object sits at its parent's origin at normal
// size.
eng::GameObject* Make(const char* path, eng::Transform* parent) {
    eng::GameObject* go = eng::Resources::Instantiate(path, parent);
    if (!go) return nullptr;
    go->transform()->set_localPosition({0, 0, 0});
    go->transform()->set_localScale({1, 1, 1});
    return go;
}
void Relayout(eng::Transform* t) {
    if (auto* grid = t->gameObject()->GetComponent<eng::UIGrid>()) grid->set_repositionNow(true);
}
}  // namespace

void Stage::Start() {
    // The rows read the total for their locks.
    initTotal();
    CreateScrollView();
    LanguageMgr::Instance()->EnableObject(objTitleEn, objTitleKo);
    LanguageMgr::Instance()->GetLanguage("Total_text", labelTotal, LanguageMgr::typeFont::typeFontNomal);
}

// Everything that depends on the score is hidden first and turned back on below where it applies,
// so a repeated call shows nothing left from an earlier score. Without reward rows it stops after
// the total's text, with the goal labels still hidden.
void Stage::initTotal() {
    Show(objSlush, false);
    Show(objMaxLabel, false);
    Show(LabelTotal, false);
    Show(LabelGoal, false);
    nTotalScore = 0;
    for (const UserStageMode& m : UserData::StageMode().listStageMode)
        nTotalScore += m.StageBestLevel;
    const std::string total = std::to_string(nTotalScore);
    if (BigLabelTotal) BigLabelTotal->set_text(total);
    if (LabelTotal) LabelTotal->set_text(total);

    DataMgr* dm = DataMgr::Instance();
    if (!dm->DataTotalReward) return;
    const auto& rows = dm->DataTotalReward->rootData.TotalRewardClass.ListTotalRewardData;
    if (rows.empty()) return;
    // The last row is taken as the highest goal and the first row above the score as the next one,
    // so the rows must be sorted by rising total. With totals 100, 200 and 300, a score of 120
    // shows goal 200 and a bar at 0.6; a score of 300 goes to the max branch.
    if (nTotalScore < rows.back().total) {
        Show(objSlush, true);
        Show(LabelTotal, true);
        Show(LabelGoal, true);
        for (const TotalRewardDataClass& row : rows)
            if (row.total > nTotalScore) {
                if (LabelGoal) LabelGoal->set_text(std::to_string(row.total));
                if (GoalBar)
                    GoalBar->set_value(static_cast<float>(nTotalScore) / static_cast<float>(row.total));
                break;
            }
    } else {
        Show(objMaxLabel, true);
        if (GoalBar) GoalBar->set_value(1);
    }

    const cTotalReward claimed = UserData::TotalReward();
    // Stops with the alarm on at the first reached goal that is not claimed yet. If all reached
    // goals are claimed, the last of them leaves the alarm off. If none is reached, the box and
    // the alarm keep the state they had.
    for (const TotalRewardDataClass& row : rows) {
        if (row.total > nTotalScore) continue;
        bool got = false;
        for (const UserGetTotalReward& g : claimed.listGetTotalReward)
            got = got || g.Total == row.total;
        if (!got) {
            if (SprTotalRewardBox) SprTotalRewardBox->set_spriteName("total_rewards_2");
            Show(objTotalAlram, true);
            break;
        }
        if (SprTotalRewardBox) SprTotalRewardBox->set_spriteName("total_rewards_1");
        Show(objTotalAlram, false);
    }
}

void Stage::CreateScrollView() {
    if (!StageScrollView) return;
    eng::Transform* view = StageScrollView->transform();
    if (eng::Transform* pieces = view->Find(StageNames::kPieceGrid)) {
        Relayout(pieces);
        DataMgr* dm = DataMgr::Instance();
        const size_t modes =
            dm->DataStage ? dm->DataStage->rootData.StageModeClass.ListStageModeData.size() : 0;
        // Integer division drops an odd mode: 5 modes give 2 pieces, and a missing table gives
        // none.
        for (size_t i = 0; i < modes / 2; ++i)
            Make(kPieceTemplate, pieces);
    }
    eng::Transform* rows = view->Find(eng::UINames::kGrid);
    if (!rows) return;
    Relayout(rows);
    for (const UserStageMode& mode : UserData::StageMode().listStageMode) {
        eng::GameObject* row = Make(kItemTemplate, rows);
        StageScrollItem* item = row ? row->GetComponent<StageScrollItem>() : nullptr;
        if (!item) continue;
        // A row is locked only while both the saved flag and the score say so. With an unlock
        // level of 50, a total of 50 opens the row even if the flag still reads locked; the flag
        // itself is not changed here.
        if (mode.stageLock == UserData::strLock && nTotalScore < mode.nStageUnLockLevel)
            item->SetLockUI(mode);
        else
            item->SetUnlockUI(mode);
    }
}

void Stage::PlayJellyBeanAni() {
    Show(objJellyBeanAni, true);
    SoundMgr::Instance()->PlaySfxSound(SoundMgr::eSound::Reward_Flying);
    if (RollingCashGold) RollingCashGold->MoveToTime(0, 0, UserData::JellyBean());
}

void Stage::PlayGoldAni() {
    Show(objGoldAni, true);
    if (objGoldAni)
        if (auto* anim = objGoldAni->GetComponent<eng::Animator>()) anim->SetTrigger("Reward_Gold");
    SoundMgr::Instance()->PlaySfxSound(SoundMgr::eSound::Reward_Flying);
    // The full balance: this screen shows no start turn's price.
    if (RollingCashGold) RollingCashGold->MoveToTime(1, 0, UserData::Coin());
}

void Stage::BackMainScene() {
    eng::SceneManager::LoadScene("Main");
}

void Stage::ActiveTotalRewardPopUp() {
    if (TotalRewardPopUp && !TotalRewardPopUp->activeSelf()) TotalRewardPopUp->SetActive(true);
}

void Stage::PressTotalScore() {
    PlayGSMgr::Instance()->LeaderTotal();
}
