#pragma once
#include "play/BallCtrl.h"

namespace eng {
struct Collision2D;
}

// The donut ball: a heavy ball whose every block hit shakes the game camera.
class DonutBallCtrl : public BallCtrl {
  public:
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
};
