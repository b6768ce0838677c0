/*
 * Declares a wall that supplies its own SetWallMgr to BaseWallCtrl.
 */
#pragma once
#include "play/BaseWallCtrl.h"

class RightWallCtrl : public BaseWallCtrl {
  public:
    void SetWallMgr() override;
};
