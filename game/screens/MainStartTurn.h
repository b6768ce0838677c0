#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"

class StartLevelItem;

// The start-turn choice on "MainStartTurn": the chosen turn with its lock on the main screen, and the
// pop-up listing the offers of the chosen mode.
class MainStartTurn : public eng::Component {
  public:
    static constexpr const char* kItemTemplate = "StartLevel/StartLevelScrollViewItem";

    eng::Ref<eng::GameObject> objStartTurnPopUp;
    eng::Ref<eng::GameObject> objStartTurnScrollView;
    eng::Ref<eng::UILabel> StartTurnPopUpModeLabel;
    eng::Ref<eng::UILabel> StartTurnPopUpBestLabel;
    eng::Ref<eng::UILabel> MainStartTurnLabel;
    eng::Ref<eng::UIButton> MainLockButton;
    std::string tempStartTurn;
    int32_t ntempStartTurnIDX = 0;
    eng::Ref<eng::GameObject> PopUpPanel;
    eng::Ref<eng::UIButton> TurnPopUpLockButton;
    eng::Ref<eng::UILabel> uiBestScore;
    eng::Ref<eng::GameObject> objGoldCash;
    eng::Ref<eng::GameObject> objTouchBlock;
    eng::Ref<eng::GameObject> objTutoTurn;

    const std::string strLockSprName = "locked";
    const std::string strLockOffSprName = "locked_off";
    const std::string strUnLockSprName = "unlock";
    const std::string strUnLockOffSprName = "unlock_off";
    const std::string strBigLockSprName = "turn_big_locked";
    const std::string strBig_UnLockSprName = "turn_big_unlocked";

    void initLockUI();
    void initMainStartTurnUI() { initLockUI(); }
    void initGoldUI();
    void init_StartLevelPopUp();
    void SetStartTurnAndIDX();
    void PressLockButton();
    void Btn_SetLock();

    // Whether a row with that turn and price may be chosen, given the mode's best turn and the coins.
    static bool Usable(int32_t turn, int32_t gold, int32_t best, int64_t coins);
    bool hasPending() const { return hasPending_; }
    // Called by a row switched on.
    void SetPending(const std::string& turn, int32_t idx);

  private:
    bool CoinsCoverStored() const;
    void ToggleLock();
    void DrawMainLock();
    void DrawBigLock();
    eng::Routine ShowTurnTutorial();

    bool hasPending_ = false;
};
