#pragma once
#include <cstdint>

#include "engine/core/Component.h"

// Stand-in for the results panel until the rewards work lands.
class GameOverCtrl : public eng::Component {
  public:
    int nPreUserLevel = 0;
    int nPreUserCurrentExp = 0;
    int64_t lnBounsGold = 0;
};
