#pragma once
#include "engine/core/Component.h"

// Stand-in until the freeze block is built: a honey splat that fades over turns.
class FreezeHoneyCtrl : public eng::Component {
  public:
    void ReduceAlpha() {}
};
