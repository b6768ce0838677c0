#pragma once
#include "engine/core/Component.h"

// Stand-in for the continue offer until the rewards work lands.
class AdsCtrl : public eng::Component {
  public:
    bool bOnce() const { return bOnce_; }
    void set_bOnce(bool v) { bOnce_ = v; }

  private:
    bool bOnce_ = false;
};
