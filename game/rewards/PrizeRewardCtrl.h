#pragma once
#include "engine/core/Component.h"

// Stand-in for the in-game prize opener until the reward boxes are built: when the prize pop-up shows, it
// takes the won boxes off the prize lists unopened and starts the turn again, so that play goes on.
class PrizeRewardCtrl : public eng::Component {
  public:
    void OnEnable() override;
    void OpenBigBox();
};
