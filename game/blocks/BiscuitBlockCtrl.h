#pragma once
#include "blocks/BlockBaseCtrl.h"
#include "engine/core/Routine.h"

namespace eng {
class SkeletonAnimation;
}

// A block the biscuit skill puts on the board by touch: an ordinary block from then on, but it never ends
// the game.
class BiscuitBlockCtrl : public BlockBaseCtrl {
  public:
    static constexpr float kWaitAfterHitSeconds = 0.1f;

    eng::Ref<eng::SkeletonAnimation> skillAni;

    // It keeps no animator.
    void Start() override {}
    bool isGameOverBlock() override { return false; }
    void PlayHitAnimation() override;
    // Placed without initPop: ready for hits again, with its cell and hit points.
    void Place(int cell, int hp);

  private:
    eng::Routine Delay();
};
