#pragma once
#include <cstdint>

#include "data/TotalRewardData.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/res/Resources.h"
#include "engine/ui/UILabel.h"

class RewardHost;

// The total-score reward list ("TotalRewardPopUp", on the main screen and the mode list): the whole list
// built again at each showing, with its next-reward preview.
class TotalRewardMgr : public eng::Component {
  public:
    eng::Prefab rowTemplate;
    eng::Ref<eng::GameObject> objScrollView;
    // The mode list's screen, set only there; the main screen's otherwise.
    eng::Ref<RewardHost> StageMgr;
    eng::Ref<RewardHost> mainMgr;
    eng::Ref<eng::GameObject> objNextReward, objNextTurnLabel;
    eng::Ref<eng::SkeletonAnimation> skelroofAni;
    eng::Ref<eng::UILabel> labelRewards;
    // The total score the rows are measured against.
    eng::Ref<eng::UILabel> labelTotalScore;

    void OnEnable() override;
    void CreateScrollView();
    void initNextReward(const TotalRewardDataClass& row);
    void CloseTotalPopUp();
    static int32_t GetAllStageScore();
};
