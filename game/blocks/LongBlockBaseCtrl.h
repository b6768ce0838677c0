#pragma once
#include <vector>

#include "blocks/BlockBaseCtrl.h"

class AniMgr;

// One block over 2 to 6 adjacent cells of a row: one number, one collider, breaks and pays as a whole.
// The block draws its own first cell when placed.
class LongBlockBaseCtrl : public BlockBaseCtrl {
  public:
    // The first cell covered, the number of cells, and the covered cells in order.
    int nPosNum = 0;
    int nLongNum = 0;
    std::vector<int> nBlockNum;

    void DoinitPop(eng::Transform* parent, PoolMgr::BlockType kind) override;
    void initSoundFile() override;
    void SetHp(int level) override;
    void SetbCheckBlock() override;
    void StartHpZeorAction() override;
    // Sets the length, draws p from [min, max), sets `nPosNum` and answers the index the centre uses.
    virtual int CalcPos(int longNum, int minRange, int maxRange);

    // The x midway between the centres of two cells of the new row.
    static float MidX(int a, int b);

  protected:
    // The class's length and position draw; the base is a one-cell block at cell 0.
    virtual int LongNum() const { return 1; }
    virtual int MinRange() const { return 0; }
    virtual int MaxRange() const { return 1; }
    // The centre's x from the index `CalcPos` answered.
    virtual float CentreX(int r) const { return CellPos(r).x; }
    virtual const char* BlockName() const { return ""; }
    virtual eng::Prefab Particle(const AniMgr& ani) const;
    // Breaking shakes the camera when the block is longer than this.
    virtual int ShakeAbove() const { return 3; }
};
