#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace eng {
class UILabel;
}

// The options' social-page tab: opens the studio's page; the first visit gives the master key.
class TabFaceCtrl : public eng::Component {
  public:
    static constexpr const char* kRewardChar = "CharName_MasterKey";
    static constexpr float kRewardWait = 1.5f;

    // Over the tab while the reward is given.
    eng::Ref<eng::GameObject> objFaceBookTouch;
    eng::Ref<eng::UILabel> LabelText;
    eng::Ref<eng::UILabel> LabelLikeIt;
    // The page's address, a build setting.
    std::string strPageURL;

    TabFaceCtrl();
    void OnEnable() override;
    void FaceBookLike();

  private:
    eng::Routine GiveReward();
    eng::RoutineHandle reward_;
};
