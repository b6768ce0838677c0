#pragma once
#include "data/UserRewardData.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/res/Resources.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"

class RewardHost;

// The player-level reward list ("UserRewardPopUp", on the main screen). Each showing turns stored
// experience into levels, then builds the whole list again and its next-reward preview.
class UserRewardMgr : public eng::Component {
  public:
    eng::Prefab rowTemplate;
    eng::Ref<eng::GameObject> objScrollView;
    eng::Ref<RewardHost> mainMgr;
    eng::Ref<eng::UILabel> labelListLevel;
    eng::Ref<eng::GameObject> objNextReward, objNextTurnLabel;
    eng::Ref<eng::UILabel> UserLevelLabel;
    eng::Ref<eng::UIProgressBar> UserLevelSlider;
    eng::Ref<eng::UILabel> UserLevelCurrentExpLabel, UserLevelNextExpLabel;
    eng::Ref<eng::GameObject> objUserSlush, objUserMax;
    eng::Ref<eng::SkeletonAnimation> skelroofAni;
    eng::Ref<eng::UILabel> labelRewards;

    void OnEnable() override;
    void initUserLevel();
    void CreateScrollView();
    void initNextReward(const UserRewardDataClass& row);
    void CloseUserRewardPopUp();
    void CloseUserPopUp();
};
