/*
 * Slides by a single cell on one track, with its centre on a cell because a five-cell block has a
 * middle one.
 */
#pragma once
#include "blocks/MoveBlockBaseCtrl.h"
#include "common/AniMgr.h"

// A 5-cell block sliding 100 units over cells 1 to 6; its break shakes the camera.
class Move6_2BlockCtrl : public MoveBlockBaseCtrl {
  protected:
    int LongNum() const override { return 6; }
    int MinRange() const override { return 0; }
    int MaxRange() const override { return 3; }
    int Shift() const override { return 2; }
    int HpFactor() const override { return 4; }
    // The shifted draw is 2, 3 or 4: 2 and 3 snap to the front end at cell 3, and 4 is the back
    // end.
    float StartX(int p) const override { return X(p); }
    const char* BlockName() const override { return "over2blocks_moving6"; }
    eng::Prefab Particle(const AniMgr& ani) const override { return ani.objBlockHitParticle_Long[2]; }
    float FrontOf(int front) const override { return X(front + 2); }
    float BackOf(int) const override { return X(nFront + 3); }
    bool OwnSound(SoundMgr::eSound& s) const override {
        s = SoundMgr::eSound::BlockDestroy_4to6;
        return true;
    }
    // The base also asks for a length above 5, which the six-cell track meets.
    bool Shakes() const override { return true; }
};
