/*
 * Shifts the draw to 1 to 4 and supplies its own end points, since the centre of a four-cell block
 * lies between two cells.
 */
#pragma once
#include "blocks/MoveBlockBaseCtrl.h"
#include "common/AniMgr.h"

// A 4-cell block sliding 100 units over a 5-cell track that never starts at cell 0.
class Move5_2BlockCtrl : public MoveBlockBaseCtrl {
  protected:
    int LongNum() const override { return 5; }
    int MinRange() const override { return 0; }
    int MaxRange() const override { return 4; }
    // Shifted draws 1 and 2 start a track there; 3 and 4 both use the track from cell 2, starting
    // at its front and back end.
    int Shift() const override { return 1; }
    int HpFactor() const override { return 3; }
    float StartX(int p) const override { return (X(p) + X(p + 1)) * 0.5f; }
    const char* BlockName() const override { return "over2blocks_moving5"; }
    eng::Prefab Particle(const AniMgr& ani) const override { return ani.objBlockHitParticle_Long[1]; }
    float FrontOf(int front) const override { return (X(front + 1) + X(front + 2)) * 0.5f; }
    // Counts from nFront, not from the argument: front 2 gives 4.5 in cells, one cell past the
    // front end at 3.5.
    float BackOf(int) const override { return (X(nFront + 2) + X(nFront + 3)) * 0.5f; }

  public:
    eng::Vector3 initPosition(int p) override {
        eng::Vector3 c = CellPos(p);
        return {(X(p) + X(nNextPosNum)) * 0.5f + 47.5f, c.y, c.z};
    }
};
