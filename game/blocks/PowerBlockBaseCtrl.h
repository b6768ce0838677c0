#pragma once
#include <vector>

#include "blocks/BlockBaseCtrl.h"

// Stand-in until the power box lands: the effects its breaks queued.
class PowerBlockBaseCtrl : public BlockBaseCtrl {
  public:
    static inline std::vector<eng::Ref<eng::GameObject>> ListPower;
};
