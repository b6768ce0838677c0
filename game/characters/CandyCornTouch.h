#pragma once
#include "engine/core/Component.h"

class BlockBaseCtrl;
class CandyCornSkill;

// On a block's tap target while the candy corn waits for taps: a tap explodes the block.
class CandyCornTouch : public eng::Component {
  public:
    // The taps of the current use, shared by every target.
    static int CandyCornTouchCount;

    eng::Ref<CandyCornSkill> mySkill;
    eng::Ref<BlockBaseCtrl> BCtrl;

    void OnClick() override;
};
