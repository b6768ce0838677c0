#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"

// What a screen with reward lists offers their rows and pop-ups: the message overlay, the prize pop-up with
// its box opener, the two fly-ins and the redraws after a list closes. The main screen ("MainMgr") and the
// mode list ("StageMgr") are such screens; the rows find them by those names.
class RewardHost : public eng::Component {
  public:
    // The message overlay the rows announce amounts on, and the prize pop-up carrying the box opener.
    eng::Ref<eng::GameObject> objGetReward;
    eng::Ref<eng::GameObject> objPrizePopUp;
    // The overlay's dim, whose button takes the rows' handler, and its message.
    eng::Ref<eng::UIButton> GetRewardButton;
    eng::Ref<eng::UILabel> GetRewardMessage;

    virtual void PlayJellyBeanAni() = 0;
    virtual void PlayGoldAni() = 0;
    // The level block and its reward alarm; the total, the goal and its alarm.
    virtual void initUserLevel() {}
    virtual void initTotal() {}
    // The deck view behind the lists.
    virtual void RefreshTabUI() {}
    // The coin and jellybean labels.
    virtual void RedrawCurrency() {}
};
