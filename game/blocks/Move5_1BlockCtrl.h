/*
 * Keeps the base class's end points, so the centre runs from the track's second cell to its
 * fourth.
 */
#pragma once
#include "blocks/MoveBlockBaseCtrl.h"
#include "common/AniMgr.h"

// A 3-cell block sliding 200 units over a 5-cell track.
class Move5_1BlockCtrl : public MoveBlockBaseCtrl {
  protected:
    int LongNum() const override { return 5; }
    int MinRange() const override { return 0; }
    // Draws 3 to 5 share the track from cell 2 and differ in the starting point: 4 begins 50 units
    // before the back end.
    int MaxRange() const override { return 6; }
    int Shift() const override { return 0; }
    int HpFactor() const override { return 2; }
    float StartX(int p) const override { return (X(p) + X(p + 1)) * 0.5f; }
    const char* BlockName() const override { return "over2blocks_moving5"; }
    eng::Prefab Particle(const AniMgr& ani) const override { return ani.objBlockHitParticle_Long[0]; }
};
