#pragma once
#include "engine/core/Component.h"

// Recalls a volley once both side walls report it stuck.
class WallMgr : public eng::Component {
  public:
    bool bCheckRightWall = false;
    bool bCheckLeftWall = false;

    void init();
    void Set_LeftWall(bool b);
    void Set_RightWall(bool b);
    void isFinish();
};
