#pragma once
#include "play/BaseWallCtrl.h"

// The top wall: a bounce off it clears the stuck-ball counts.
class TopWallCtrl : public BaseWallCtrl {
  public:
    void CheckBall(eng::GameObject* ball) override;
};
