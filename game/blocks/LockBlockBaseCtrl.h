#pragma once
#include "blocks/BlockBaseCtrl.h"

// Stand-in for a piece of a lock chain until that family is built: its open or locked state.
class LockBlockBaseCtrl : public BlockBaseCtrl {
  public:
    enum class LockState { eUnlock = 0, eLock = 1 };

    LockState eNumLockState() const { return lockState_; }
    void set_eNumLockState(LockState s) { lockState_ = s; }
    static const char* StateName(LockState s) { return s == LockState::eUnlock ? "eUnlock" : "eLock"; }
    // After a skill's damage: a cell at 0 opens the next cell of its chain.
    virtual void AfterHitBomb() {}
    // The master key: a locked cell plays its unlock and opens.
    virtual void UnlockAni() {}

  private:
    LockState lockState_ = LockState::eUnlock;
};
