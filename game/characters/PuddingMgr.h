#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class PuddingSkill;

// The pudding's row of eight launch spots, in order along the bottom of the board.
class PuddingMgr : public eng::Component {
  public:
    static constexpr int kSpots = 8;

    eng::Ref<PuddingSkill> puddSkill;
    std::array<eng::Ref<eng::GameObject>, kSpots> objPuddingTouchBlock;

    void Show(int spot, bool on);
    // Switches every spot's touch off: one spot is chosen per use.
    void TouchFalse();
};
