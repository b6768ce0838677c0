/*
 * Slides the block's centre between two points 47.5 units inside the centres of the track's outer
 * cells, starting at the front one.
 */
#pragma once
#include "blocks/MoveBlockBaseCtrl.h"
#include "common/AniMgr.h"

// A 2-cell block sliding 105 units over a 3-cell track.
class Move3BlockCtrl : public MoveBlockBaseCtrl {
  protected:
    int LongNum() const override { return 3; }
    int MinRange() const override { return 0; }
    // The highest draw is 4, so the track ends at cell 6 at the latest.
    int MaxRange() const override { return 5; }
    int Shift() const override { return 0; }
    int HpFactor() const override { return 1; }
    float StartX(int p) const override { return X(p) + 47.5f; }
    const char* BlockName() const override { return "over2blocks_moving3"; }
    eng::Prefab Particle(const AniMgr& ani) const override { return ani.objBlockHitParticle; }
    float FrontOf(int front) const override { return X(front) + 47.5f; }
    // The argument is ignored: this end comes from nFront, which must be set first. With cells 100
    // units apart, 200 - 95 leaves 105 units of travel.
    float BackOf(int) const override { return X(nFront + 2) - 47.5f; }
    bool OwnSound(SoundMgr::eSound& s) const override {
        s = SoundMgr::eSound::BlockDestroy_1to3;
        return true;
    }

  public:
    eng::Vector3 initPosition(int p) override {
        eng::Vector3 c = CellPos(p);
        return {X(p) + 47.5f, c.y, c.z};
    }
};
