/*
 * Handles the choice of the turn a game starts from, its price in coins and its lock. Opening the
 * pop-up builds one row per offer of the current mode; a row switched on only leaves a pending
 * choice through SetPending, and SetStartTurnAndIDX moves it into UserData on OK. The lock is also
 * kept in UserData and drawn on two buttons, one on the main screen and one in the pop-up, each by
 * its own method.
 */
#include "screens/MainStartTurn.h"

#include <cstdlib>

#include "common/ComMethod.h"
#include "common/LanguageMgr.h"
#include "common/MainNames.h"
#include "common/NumberMgr.h"
#include "common/PopUpMethod.h"
#include "data/DataMgr.h"
#include "data/StartLevelTurnData.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PrefsBatch.h"
#include "engine/res/Resources.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIToggle.h"
#include "save/UserData.h"
#include "screens/Main.h"
#include "screens/MainStage.h"
#include "screens/StartLevelItem.h"

namespace {
void Show(eng::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

// Turn 1 needs neither progress nor coins. Any other turn must be within the best turn and
// affordable: turn 10 at 500 with a best of 15 passes with 500 coins and fails with 499.
bool MainStartTurn::Usable(int32_t turn, int32_t gold, int32_t best, int64_t coins) {
    if (turn == 1) return true;
    return turn <= best && coins >= static_cast<int64_t>(gold);
}

bool MainStartTurn::CoinsCoverStored() const {
    return UserData::Coin() >=
           static_cast<int64_t>(UserData::Instance()->GetStageGold(UserData::StartStageTurnIDX()));
}

void MainStartTurn::initLockUI() {
    // Comes before the drawing below, which reads the stored turn and would otherwise show a
    // choice the coins no longer cover.
    if (!CoinsCoverStored()) UserData::Instance()->Turn_1_UserData();
    initGoldUI();
    if (MainStartTurnLabel) MainStartTurnLabel->set_text(UserData::StartStageTurn());
    DrawMainLock();
}

void MainStartTurn::initGoldUI() {
    // Main is looked up by object name, so where that object is absent the gold is simply not
    // drawn.
    if (eng::GameObject* mgr = eng::GameObject::Find(MainNames::kMainMgr))
        if (Main* main = mgr->GetComponent<Main>()) main->initGold(ComMethod::GetTurnGold());
}

void MainStartTurn::DrawMainLock() {
    if (!MainLockButton) return;
    const bool locked = UserData::StartStageTurnLock() == UserData::strLock;
    MainLockButton->set_normalSprite(locked ? strLockSprName : strUnLockSprName);
    // The pressed look changes along with the normal one, or a press would flash the other state's
    // icon.
    MainLockButton->pressedSprite = locked ? strLockOffSprName : strUnLockOffSprName;
}

void MainStartTurn::DrawBigLock() {
    if (!TurnPopUpLockButton) return;
    const bool locked = UserData::StartStageTurnLock() == UserData::strLock;
    TurnPopUpLockButton->set_normalSprite(locked ? strBigLockSprName : strBig_UnLockSprName);
}

void MainStartTurn::init_StartLevelPopUp() {
    TutorialClass tuto = UserData::Tutorial();
    if (!tuto.bTutoTurn) {
        // Stored before the guide appears, so only the first opening shows it. The touch block
        // covers the pop-up during the half second until then; later openings switch it off.
        tuto.bTutoTurn = true;
        UserData::set_Tutorial(tuto);
        Show(objTouchBlock, true);
        StartCoroutine(ShowTurnTutorial());
    } else {
        Show(objTouchBlock, false);
    }
    DrawBigLock();
    LanguageMgr* lang = LanguageMgr::Instance();
    if (uiBestScore) lang->GetLanguage("BestScore_text", uiBestScore, LanguageMgr::typeFont::typeFontNomal);
    const std::string key = MainStage::StageNameKey(UserData::StartStage());
    if (StartTurnPopUpModeLabel && !key.empty())
        lang->GetLanguage(key, StartTurnPopUpModeLabel, LanguageMgr::typeFont::typeFontBold);
    if (StartTurnPopUpBestLabel)
        NumberMgr::Instance()->SetNumFont(StartTurnPopUpBestLabel, UserData::StartStageBestLevel());

    // Dropped before any early return below, so a choice left from an earlier opening cannot be
    // confirmed by this one.
    hasPending_ = false;
    eng::UIGrid* grid = PopUpMethod::Instance()->ResetGrid(objStartTurnScrollView);
    if (!grid) return;
    DataMgr* dm = DataMgr::Instance();
    if (!dm->DataStartLevelTurn) return;
    UserData* ud = UserData::Instance();
    // atoi gives 0 for text that is not a number; with a best of 0, rows above turn 1 are closed.
    const int32_t best = std::atoi(UserData::StartStageBestLevel().c_str());
    const int32_t stored = std::atoi(UserData::StartStageTurn().c_str());
    const int64_t coins = UserData::Coin();
    for (const auto& row : dm->DataStartLevelTurn->rootData.StartTurnClass.ListStartTurnData) {
        const int32_t k = row.IDX;
        const int32_t turn = ud->GetStageTurn(k);
        const int32_t gold = ud->GetStageGold(k);
        // Either value at -1 means the mode has no such offer, and the row is left out.
        if (turn == -1 || gold == -1) continue;
        eng::GameObject* obj = PopUpMethod::Instance()->CreateScrollItem(eng::Prefab{kItemTemplate}, grid);
        StartLevelItem* item = obj ? obj->GetComponent<StartLevelItem>() : nullptr;
        if (!item) continue;
        item->SetOffer(k, turn, gold);
        // The row of the stored turn starts switched on.
        if (item->toggle) item->toggle->startsActive = turn == stored;
        auto* touch = obj->GetComponent<eng::BoxCollider>();
        // Leaves before the checks on best turn and coins, so turn 1 stays selectable even for a
        // new player.
        if (turn == 1) continue;
        // With a best of 15 and 300 coins, turn 20 is closed by progress and gets both the cover
        // and the button, while turn 10 at 500 is closed by price alone and gets just the button.
        // Progress is tested first, so a row failing both looks like the former.
        if (turn > best) {
            if (touch) touch->set_enabled(false);
            Show(item->objDeactive, true);
            Show(item->objPopUpButton, true);
        } else if (coins < static_cast<int64_t>(gold)) {
            if (touch) touch->set_enabled(false);
            Show(item->objPopUpButton, true);
        }
    }
    // The grid lays out by itself only at its start; later openings would stack the new rows.
    grid->Reposition();
}

eng::Routine MainStartTurn::ShowTurnTutorial() {
    co_await eng::WaitForSeconds{0.5f};
    Show(objTutoTurn, true);
}

void MainStartTurn::SetPending(const std::string& turn, int32_t idx) {
    tempStartTurn = turn;
    ntempStartTurnIDX = idx;
    hasPending_ = true;
}

void MainStartTurn::SetStartTurnAndIDX() {
    // OK with nothing switched on keeps the stored choice.
    if (!hasPending_) return;
    // Turn and index describe one offer and must change together; the batch spans both writes.
    eng::PrefsBatch batch;
    UserData::set_StartStageTurn(tempStartTurn);
    UserData::set_StartStageTurnIDX(ntempStartTurnIDX);
    hasPending_ = false;
}

// Unlocking always works, but locking needs coins for the stored offer: at a price of 500 with 300
// coins the state stays unlocked. The result is saved either way, and the caller redraws its own
// button.
void MainStartTurn::ToggleLock() {
    if (UserData::StartStageTurnLock() != UserData::strUnLock)
        UserData::set_StartStageTurnLock(UserData::strUnLock);
    else
        UserData::set_StartStageTurnLock(CoinsCoverStored() ? UserData::strLock : UserData::strUnLock);
    UserData::Instance()->SaveData();
}

void MainStartTurn::PressLockButton() {
    ToggleLock();
    DrawMainLock();
}

void MainStartTurn::Btn_SetLock() {
    ToggleLock();
    DrawBigLock();
}
