#pragma once
#include "engine/core/Component.h"

// The first scene's only component: it loads the start-up screen at once.
class Logo : public eng::Component {
  public:
    void Start() override;

  private:
    eng::Routine LoadLogin();
};
