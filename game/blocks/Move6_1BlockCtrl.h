/*
 * Gives every draw the same track; the shifted value, 1 to 4, only picks where on it the block
 * starts.
 */
#pragma once
#include "blocks/MoveBlockBaseCtrl.h"
#include "common/AniMgr.h"

// A 4-cell block sliding 200 units over cells 1 to 6.
class Move6_1BlockCtrl : public MoveBlockBaseCtrl {
  protected:
    int LongNum() const override { return 6; }
    int MinRange() const override { return 0; }
    int MaxRange() const override { return 4; }
    int Shift() const override { return 1; }
    int HpFactor() const override { return 3; }
    // In cells, 1.5 and 2.5 snap to the front end, 4.5 is the back end, and 3.5 begins halfway
    // between them.
    float StartX(int p) const override { return (X(p) + X(p + 1)) * 0.5f; }
    const char* BlockName() const override { return "over2blocks_moving6"; }
    eng::Prefab Particle(const AniMgr& ani) const override { return ani.objBlockHitParticle_Long[1]; }
    float FrontOf(int front) const override { return (X(front + 1) + X(front + 2)) * 0.5f; }
    float BackOf(int) const override { return (X(nFront + 3) + X(nFront + 4)) * 0.5f; }
};
