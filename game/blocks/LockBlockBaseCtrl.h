#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "blocks/BlockBaseCtrl.h"

namespace eng {
class SkeletonAnimation;
class TrackEntry;
}  // namespace eng

// A piece of a lock chain: 2 to 5 one-cell blocks side by side of which only an end piece is open; each
// break opens the next piece toward the other end. The piece taken from the pool first builds the chain.
class LockBlockBaseCtrl : public BlockBaseCtrl {
  public:
    enum class UnLockPos { eFront = 0, eEnd = 1 };
    enum class LockState { eUnlock = 0, eLock = 1 };
    // The chain's pieces from left to right, shared by every piece; a slot empties when its piece goes
    // back to the pool.
    using Chain = std::vector<eng::Ref<eng::GameObject>>;

    // The open and the locked picture.
    std::array<std::string, 2> sprLockBlock{"lock_open", "lock_closed"};
    std::shared_ptr<Chain> ObjLock;
    int nUnLockPos = 0;
    int nLongNum = 0;
    int nMyPos = 0;
    eng::Ref<eng::SkeletonAnimation> skelLockAni;

    UnLockPos LockPos() const { return lockPos_; }
    void set_LockPos(UnLockPos p) { lockPos_ = p; }
    LockState eNumLockState() const { return lockState_; }
    void set_eNumLockState(LockState s) { lockState_ = s; }
    static const char* StateName(LockState s) { return s == LockState::eUnlock ? "eUnlock" : "eLock"; }

    void DoinitPop(eng::Transform* parent, PoolMgr::BlockType kind) override;
    void AfterinitPop() override;
    void initBlock() override;
    void SetbCheckBlock() override;
    void HP_Check(eng::GameObject* ball) override;
    void SetColliderTrigger(bool on) override;
    void HitBomb(int damage) override;

    virtual void initLongNum() {}
    virtual void CalcLockState();
    virtual void initLockPop();
    virtual void UnlockObject(UnLockPos pos);

    void ReleaselockBlock();
    // Completes a blast: a piece at 0 that is still on the board opens the next and breaks.
    virtual void AfterHitBomb();
    // The master key's opening of a locked piece.
    virtual void UnlockAni();
    void FinishUnlockAni(eng::TrackEntry& entry);
    void SetImageUnLock(eng::GameObject* obj);
    void SetImageLock(eng::GameObject* obj);

  private:
    LockBlockBaseCtrl* Piece(int i) const;
    void ShowNumber(bool on);
    UnLockPos lockPos_ = UnLockPos::eFront;
    LockState lockState_ = LockState::eUnlock;
};
