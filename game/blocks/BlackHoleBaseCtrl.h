#pragma once
#include "blocks/BlockBaseCtrl.h"
#include "engine/core/EngineLocal.h"

// Stand-in for the black hole until it is built: the balls swallowed in this volley and whether this
// hole swallowed one.
class BlackHoleBaseCtrl : public BlockBaseCtrl {
  public:
    static inline int nDisableBallCount = 0;
    bool isHit = false;

    bool isGameOverBlock() override { return false; }
};
inline const eng::ResetWithEngine<BlackHoleBaseCtrl::nDisableBallCount> kResetDisabledBallCount;
