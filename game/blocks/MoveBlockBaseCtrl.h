#pragma once
#include <vector>

#include "blocks/BlockBaseCtrl.h"
#include "engine/core/EngineLocal.h"

class AniMgr;

// A block that shuttles along a track of 3 to 6 cells of its row at 100 units a second for as long as it
// lives; it reserves the whole track.
class MoveBlockBaseCtrl : public BlockBaseCtrl {
  public:
    // Seconds of travel per unit, shared by every moving block; the tuning panel changes it.
    static constexpr float kBaseTimeStart = 0.01f;
    static inline float BaseTime = kBaseTimeStart;
    static constexpr int TotalBlockNum = 7;
    int nHpLongNum = 1;
    int nLongNum = 0;
    int nPosNum = 0;
    int nNextPosNum = 0;
    int nFront = 0;
    int nBack = 0;
    float thisObjX = 0;
    float FrontX = 0;
    float BackX = 0;
    float ftime = 0;
    float fX = 0;
    float fTemp = 0;
    int LowLimit = 0;
    // The track's cells, then -1 entries.
    std::vector<int> nBlockNum;

    void DoinitPop(eng::Transform* parent, PoolMgr::BlockType kind) override;
    void initSoundFile() override;
    void AfterinitPop() override;
    void SetHp(int level) override;
    void SetbCheckBlock() override;
    void StartHpZeorAction() override;
    // The start position for a drawn cell (the origin for the classes without a rule of their own).
    virtual eng::Vector3 initPosition(int posNum) { return {}; }
    virtual int CalcPos(int longNum, int minRange, int maxRange);
    // Snaps the block to the end it reached and prepares the slide to the other end.
    virtual void ResetPosition();
    void MoveMoveBlock();
    void MoveMoveBlockMoveBy(float dis);
    void MoveCheck();
    void StopMove();
    void SetTrue_nBlockNum(int totalNum);
    void SetObjectPosition(eng::Vector3 pos, eng::Transform* parent);

    static float X(int cell) { return CellPos(cell).x; }

  protected:
    virtual int LongNum() const = 0;
    virtual int MinRange() const = 0;
    virtual int MaxRange() const = 0;
    // Added to the drawn value.
    virtual int Shift() const { return 0; }
    virtual int HpFactor() const = 0;
    virtual float StartX(int p) const = 0;
    virtual float FrontOf(int front) const { return X(front + 1); }
    virtual float BackOf(int back) const { return X(back - 1); }
    virtual const char* BlockName() const = 0;
    virtual eng::Prefab Particle(const AniMgr& ani) const = 0;
    // A sound of the class's own, set at placement.
    virtual bool OwnSound(SoundMgr::eSound& sound) const { return false; }
    virtual bool Shakes() const { return false; }
};
inline const eng::ResetWithEngineTo<MoveBlockBaseCtrl::BaseTime, MoveBlockBaseCtrl::kBaseTimeStart>
    kResetMoveBaseTime;
