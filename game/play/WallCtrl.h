#pragma once
#include "engine/core/Component.h"

class WallMgr;

// The bottom wall: every contact goes to the current mode, which lands balls.
class WallCtrl : public eng::Component {
  public:
    void OnCollisionEnter2D(const eng::Collision2D& contact) override;

  private:
    eng::Ref<WallMgr> wallMgr_;
};
