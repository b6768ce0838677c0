/*
 * Draws p as 2, 3 or 4 and uses it directly as the middle cell.
 */
#pragma once
#include "blocks/LongBlockBaseCtrl.h"
#include "common/AniMgr.h"

// Five cells; the centre is the middle cell.
class Long5BlockCtrl : public LongBlockBaseCtrl {
  protected:
    int LongNum() const override { return 5; }
    // The base subtracts this from p, so p = 4 gives first cell 2 and covers cells 2 to 6.
    int MinRange() const override { return 2; }
    int MaxRange() const override { return 5; }
    const char* BlockName() const override { return "over2blocks_long5"; }
    eng::Prefab Particle(const AniMgr& ani) const override { return ani.objBlockHitParticle_Long[3]; }
};
