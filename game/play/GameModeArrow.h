#pragma once
#include <cstdint>

#include "play/GameModeNormal.h"

// The mode of the "Arrow" stage: a normal mode whose turn start turns every arrow of the board by 45 degrees.
class GameModeArrow : public GameModeNormal {
  public:
    void GameStart() override;
    // The direction an arrow standing at `a` degrees snaps to; 0 outside every band.
    static int32_t CalcAngle(float a);
    // The base turn start from its set-up on, without its first log line.
    void StartInit();
};
