#pragma once
#include "blocks/LongBlockBaseCtrl.h"
#include "blocks/LongPipeBlock2.h"
#include "common/AniMgr.h"

// A pipe over three cells: worth 1 point, and always shakes the camera when it breaks.
class LongPipeBlock3 : public LongBlockBaseCtrl {
  protected:
    int LongNum() const override { return 3; }
    int MinRange() const override { return 0; }
    int MaxRange() const override { return 5; }
    eng::Prefab Particle(const AniMgr& ani) const override { return ani.objBlockHitParticle_Pipe3; }
    int ShakeAbove() const override { return 2; }

  public:
    int CalcPos(int longNum, int minRange, int maxRange) override {
        return LongBlockBaseCtrl::CalcPos(longNum, minRange, maxRange) + 1;
    }
    void initBlock() override { LongPipeBlock2::ResetPipe(*this); }
};
