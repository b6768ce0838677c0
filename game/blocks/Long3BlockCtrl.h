/*
 * Supplies the long block base with a length of 3, a range of 0 to 5, a name and a hit particle.
 */
#pragma once
#include "blocks/LongBlockBaseCtrl.h"
#include "common/AniMgr.h"

// Three cells; the centre is the middle cell.
class Long3BlockCtrl : public LongBlockBaseCtrl {
  protected:
    int LongNum() const override { return 3; }
    int MinRange() const override { return 0; }
    int MaxRange() const override { return 5; }
    const char* BlockName() const override { return "over2blocks_long3"; }
    eng::Prefab Particle(const AniMgr& ani) const override { return ani.objBlockHitParticle_Long[1]; }

  public:
    int CalcPos(int longNum, int minRange, int maxRange) override {
        // The centre is one cell right of the leftmost, so 2 becomes 3.
        return LongBlockBaseCtrl::CalcPos(longNum, minRange, maxRange) + 1;
    }
};
