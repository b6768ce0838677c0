#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

// Shakes the game camera for a moment after a big blast.
class CameraShake : public eng::Component {
  public:
    eng::Ref<eng::Transform> ThisTransform;
    float ShakeTime = 0.4f;
    float ShakeAmount = 5.f;

    void Awake() override;
    void DoCameraShake();
    // Starts a shake; one started while another runs takes over from it and keeps its origin.
    void Shake();
    bool shaking() const { return shaking_; }

  private:
    eng::Routine ShakeRoutine();
    eng::RoutineHandle routine_;
    bool shaking_ = false;
    eng::Vector3 origin_;
};
