/*
 * Supplies a six-cell block whose centre falls between two cells, so the drawn index is turned
 * into one that MidX can average with cell 3.
 */
#pragma once
#include "blocks/LongBlockBaseCtrl.h"
#include "common/AniMgr.h"

// Six cells: 0-5 or 1-6.
class Long6BlockCtrl : public LongBlockBaseCtrl {
  protected:
    int LongNum() const override { return 6; }
    int MinRange() const override { return 1; }
    int MaxRange() const override { return 3; }
    const char* BlockName() const override { return "over2blocks_long6"; }
    eng::Prefab Particle(const AniMgr& ani) const override { return ani.objBlockHitParticle_Long[4]; }
    float CentreX(int r) const override { return MidX(3, r); }

  public:
    int CalcPos(int longNum, int minRange, int maxRange) override {
        int p = LongBlockBaseCtrl::CalcPos(longNum, minRange, maxRange);
        // Draw 1 gives 2 and a centre at 2.5 in cells; draw 2 gives 4 and 3.5.
        return 2 * p;
    }
};
