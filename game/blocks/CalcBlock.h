#pragma once
#include "engine/core/Component.h"

// Stand-in until row composition lands.
class CalcBlock : public eng::Component {
  public:
    void init() {}
};
