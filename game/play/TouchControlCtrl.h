#pragma once
#include "engine/core/Component.h"

// Turns the player's finger into aim, fire and cancel. It sits on the touch panel and runs only while the
// panel is shown.
class TouchControlCtrl : public eng::Component {
  public:
    void Update() override;
    void FirstTouch();
    void MoveBall();
    void FireBall();
    void CancelTouch();
    bool CheckMararon() const;
};
