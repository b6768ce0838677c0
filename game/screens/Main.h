#pragma once
#include <cstdint>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "rewards/RewardHost.h"

class CashGoldMgr;
class CashGoldRolling;
class MainChar;
class MainStage;
class MainStartTurn;

// The main screen on "MainMgr": the hub between games. Draws every block from the saved state when the
// scene starts and leads to a game, the mode list, the store, the options and the reward lists.
class Main : public RewardHost {
  public:
    eng::Ref<eng::UILabel> LabelGold;
    eng::Ref<eng::UILabel> LabelCash;
    eng::Ref<eng::UILabel> TotalScoreLabel;
    eng::Ref<eng::UILabel> GoalScroeLabel;
    eng::Ref<eng::UILabel> UserLevelLabel;
    eng::Ref<eng::GameObject> UserLevelAlram;
    eng::Ref<eng::UISprite> SprUserLevelRewardBox;
    eng::Ref<eng::GameObject> TotalLevelAlram;
    eng::Ref<eng::UIProgressBar> UserLevelSlider;
    eng::Ref<eng::UILabel> UserLevelCurrentExpLabel;
    eng::Ref<eng::UILabel> UserLevelNextExpLabel;
    eng::Ref<eng::GameObject> objUserSlush;
    eng::Ref<eng::GameObject> objUserMax;
    eng::Ref<MainChar> mainChar;
    eng::Ref<MainStage> mainStage;
    eng::Ref<MainStartTurn> mainStartTurn;
    eng::Ref<eng::GameObject> TotalRewardPopUp;
    eng::Ref<eng::GameObject> UserRewardPopUp;
    eng::Ref<eng::GameObject> objModeBottle;
    eng::Ref<eng::GameObject> objOptionButton;
    eng::Ref<eng::GameObject> objStore_en;
    eng::Ref<eng::GameObject> objStore_ko;
    eng::Ref<eng::GameObject> objStart_en;
    eng::Ref<eng::GameObject> objStart_ko;
    eng::Ref<CashGoldMgr> cashgoldMgr;
    eng::Ref<eng::GameObject> objJellyBeanAni;
    eng::Ref<eng::GameObject> objGoldAni;
    eng::Ref<eng::GameObject> objGoldCashReward;
    eng::Ref<CashGoldRolling> RollingCashGold;
    eng::Ref<eng::GameObject> objStartTurnStart;
    eng::Ref<eng::GameObject> objStart;
    eng::Ref<eng::SkeletonAnimation> skelGameStart_StartTurn;
    eng::Ref<eng::SkeletonAnimation> skelGameStart_None;
    eng::Ref<eng::GameObject> SprFade;
    eng::Ref<eng::GameObject> objStartTouchBlock;
    eng::Ref<eng::GameObject> FadeInSprite;

    static constexpr float kFadeIn = 1.3f;
    static constexpr float kFadeOut = 0.3f;

    int32_t nTotalScore() const { return nTotalScore_; }
    void set_nTotalScore(int32_t v) { nTotalScore_ = v; }

    void Awake() override;
    void Start() override;

    void initUserLevel() override;
    void initTotal() override;
    void PlayJellyBeanAni() override;
    void PlayGoldAni() override;
    void RefreshTabUI() override;
    void RedrawCurrency() override;
    void initGold(int64_t value);

    void GoPlayScene();
    void GoPlayScene_None();
    void GoGameModeScene();
    void GoBakeryScene();
    void MainSetting();
    void ActiveStartTurnPopUp();
    void StartTurnPopUpOkButton();
    void StartTurnPopUpCloseButton();
    void ActiveTotalRewardPopUp();
    void ActiveUserRewardPopUp();
    void FinishAni();
    void GoMode();

    // A start button or the mode bottle has been pressed: the screen is on its way out.
    bool leaving() const { return leaving_; }

  private:
    void StartGame(eng::SkeletonAnimation* skel);
    eng::Routine FadeIn();
    eng::Routine FadeToPlay();
    // Loads a scene of a later screen once it exists.
    static void LoadIfThere(const std::string& scene);

    int32_t nTotalScore_ = 0;
    bool leaving_ = false;
};
