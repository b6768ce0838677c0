#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Rigidbody2D;
class SkeletonAnimation;
}  // namespace eng

// A ball of the player: its damage this turn and its own power, and the timed glide that brings it home.
class BallCtrl : public eng::Component {
  public:
    // The glow of the launch ball while it waits.
    eng::Ref<eng::SkeletonAnimation> Shine;
    // Damage per hit in the current turn.
    int BallPower = 1;
    // The ball's own power: 1, 2, 4 or 8.
    int BallPowerData = 1;
    eng::Ref<eng::GameObject> objTrail;
    // The picture of a merged ball; empty keeps the template's.
    std::string strSprite;

    eng::Rigidbody2D* body() const;
    void Update() override;

    // Moves the ball to `target` (x and y) in `seconds` of scaled time; `done` runs at the end.
    void Glide(eng::Vector3 target, float seconds, std::function<void(eng::GameObject*)> done);
    // Drops a running glide without its completion.
    void StopGlide();
    bool gliding() const { return gliding_; }

  private:
    bool gliding_ = false;
    eng::Vector3 glideFrom_, glideTo_;
    float glideTime_ = 0, glideElapsed_ = 0;
    std::function<void(eng::GameObject*)> glideDone_;
};
