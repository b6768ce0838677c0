#pragma once
#include "engine/core/Component.h"

namespace eng {
class ParticleSystem;
}

// Removes an effect object once its particle system has finished.
class ParticleSystemAutoDestroy : public eng::Component {
  public:
    eng::Ref<eng::ParticleSystem> ps;
    void Update() override;
};
