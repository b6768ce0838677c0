/*
 * Draws the first cell from 0 to 5, centres the pipe between it and the next cell, and holds the
 * reset that LongPipeBlock3 shares.
 */
#pragma once
#include "blocks/LongBlockBaseCtrl.h"
#include "common/AniMgr.h"

// A pipe over two cells: worth 1 point, its number upright on a turned template.
class LongPipeBlock2 : public LongBlockBaseCtrl {
  protected:
    int LongNum() const override { return 2; }
    int MinRange() const override { return 0; }
    int MaxRange() const override { return 6; }
    eng::Prefab Particle(const AniMgr& ani) const override { return ani.objBlockHitParticle_Pipe2; }
    float CentreX(int r) const override { return MidX(r, r + 1); }

  public:
    void initBlock() override { ResetPipe(*this); }
    static void ResetPipe(BlockBaseCtrl& b) {
        // The qualified call skips virtual dispatch; a plain b.initBlock() would come back here
        // through the override and recurse without end.
        b.BlockBaseCtrl::initBlock();
        b.SetBoxCollider(true);
        b.initBlockColor();
        b.initBlockText();
        if (b.objText) b.objText->transform()->set_rotationZ(0);
    }
};
