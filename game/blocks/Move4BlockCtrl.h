/*
 * Uses the base class's end points, here the second and third cells of the track.
 */
#pragma once
#include "blocks/MoveBlockBaseCtrl.h"
#include "common/AniMgr.h"

// A 3-cell block sliding 100 units over a 4-cell track.
class Move4BlockCtrl : public MoveBlockBaseCtrl {
  protected:
    int LongNum() const override { return 4; }
    int MinRange() const override { return 0; }
    int MaxRange() const override { return 6; }
    int Shift() const override { return 0; }
    int HpFactor() const override { return 2; }
    // With cells 100 units apart this is X(p) + 97.5. Draws 0 to 3 snap to the front end, while 4
    // starts 2.5 units short of the back end and slides there first.
    float StartX(int p) const override { return (X(p) + X(p + 1)) * 0.5f + 47.5f; }
    const char* BlockName() const override { return "over2blocks_moving4"; }
    eng::Prefab Particle(const AniMgr& ani) const override { return ani.objBlockHitParticle_Long[0]; }

  public:
    eng::Vector3 initPosition(int p) override {
        eng::Vector3 c = CellPos(p);
        return {(X(p) + X(p + 1)) * 0.5f + 47.5f, c.y, c.z};
    }
};
