#pragma once
#include "engine/core/Component.h"

// Opens the games service's screen of all leaderboards.
class RankingCtrl : public eng::Component {
  public:
    void RankingClick();
};
