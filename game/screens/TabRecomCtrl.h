#pragma once

#include "engine/core/Component.h"

namespace eng {
class UIInput;
class UILabel;
class UIProgressBar;
}  // namespace eng

// The options' friend-code tab: the player's own code, and up to three other players' codes; the first one
// accepted gives the pudding while it is still locked.
class TabRecomCtrl : public eng::Component {
  public:
    static constexpr int kCodeLimit = 20;
    static constexpr const char* kRewardChar = "CharName_Pudding";

    eng::Ref<eng::UILabel> LabelYourID_text, LabelYourID, LabelShareCode, LabelDescribe, LabelRewards,
        LabelEnterID, LabelSummit;
    // Shows what is typed into the input.
    eng::Ref<eng::UILabel> LabelFriendID;
    eng::Ref<eng::UIInput> InputFriendID;
    eng::Ref<eng::UIProgressBar> progressBar;
    eng::Ref<eng::UILabel> LabelCurrentCode;

    void OnEnable() override;
    void Summit();

  private:
    void ShowCount(int n);
};
