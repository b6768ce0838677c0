#pragma once
#include "engine/core/Component.h"

class BaseWallCtrl;

// Recalls a volley once both side walls report it stuck.
class WallMgr : public eng::Component {
  public:
    bool bCheckRightWall = false;
    bool bCheckLeftWall = false;

    // The scene's "WallMgr", looked up once per holder: every ball hit resets the stuck count.
    static WallMgr* Find(eng::Ref<WallMgr>& kept);

    void init();
    void Set_LeftWall(bool b);
    void Set_RightWall(bool b);
    void isFinish();

  private:
    eng::Ref<BaseWallCtrl> rightWall_, leftWall_;
};
