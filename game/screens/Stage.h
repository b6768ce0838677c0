#pragma once
#include <cstdint>

#include "common/StageNames.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "rewards/RewardHost.h"

class CashGoldRolling;

// The mode list on "StageMgr": a row per stage mode, the total score with its next goal, and the choice of
// the mode to play. Also what the reward rows of the total-score pop-up look for in this scene.
class Stage : public RewardHost {
  public:
    static constexpr const char* kObjectName = StageNames::kStageMgr.data();
    static constexpr const char* kItemTemplate = "Stage/StageScrollItem";
    static constexpr const char* kPieceTemplate = "Stage/StagePiece";

    eng::Ref<eng::UIScrollView> StageScrollView;
    eng::Ref<eng::GameObject> TotalRewardPopUp;
    eng::Ref<eng::UILabel> BigLabelTotal;
    eng::Ref<eng::UILabel> LabelTotal;
    eng::Ref<eng::UILabel> LabelGoal;
    eng::Ref<eng::GameObject> objSlush;
    eng::Ref<eng::UIProgressBar> GoalBar;
    eng::Ref<eng::GameObject> objMaxLabel;
    int32_t nTotalScore = 0;
    eng::Ref<eng::GameObject> objTotalAlram;
    eng::Ref<eng::UISprite> SprTotalRewardBox;
    eng::Ref<eng::GameObject> objTitleEn;
    eng::Ref<eng::GameObject> objTitleKo;
    eng::Ref<eng::UILabel> labelTotal;
    eng::Ref<eng::GameObject> objJellyBeanAni;
    eng::Ref<eng::GameObject> objGoldAni;
    eng::Ref<eng::GameObject> objGoldCashReward;
    eng::Ref<CashGoldRolling> RollingCashGold;

    void Start() override;
    void initTotal() override;
    void CreateScrollView();
    void PlayJellyBeanAni() override;
    void PlayGoldAni() override;
    void BackMainScene();
    void ActiveTotalRewardPopUp();
    void PressTotalScore();
};
