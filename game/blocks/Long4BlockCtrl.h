/*
 * Supplies the long block base with the values for four cells.
 */
#pragma once
#include "blocks/LongBlockBaseCtrl.h"
#include "common/AniMgr.h"

// Four cells; the centre lies between the two middle cells.
class Long4BlockCtrl : public LongBlockBaseCtrl {
  protected:
    int LongNum() const override { return 4; }
    int MinRange() const override { return 1; }
    int MaxRange() const override { return 5; }
    const char* BlockName() const override { return "over2blocks_long4"; }
    eng::Prefab Particle(const AniMgr& ani) const override { return ani.objBlockHitParticle_Long[2]; }
    // Here r is the second cell from the left: with r = 2 the centre lies between cells 2 and 3.
    float CentreX(int r) const override { return MidX(r, r + 1); }
};
