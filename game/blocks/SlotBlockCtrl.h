#pragma once
#include "blocks/BlockBaseCtrl.h"

namespace eng {
class SkeletonAnimation;
}
class SlotBlockMgr;

// One reel of a slot machine: balls and blasts advance its number; it never breaks on its own.
class SlotBlockCtrl : public BlockBaseCtrl {
  public:
    eng::Ref<SlotBlockMgr> slotmgr;
    eng::Ref<eng::SkeletonAnimation> skelAni;
    // 0 is blank ("?"), else 1 to 9.
    int nNumber = 0;
    eng::Ref<eng::GameObject> objSlotNum;

    bool isGameOverBlock() override { return false; }
    void HP_Check(eng::GameObject* ball) override;
    void PlayHitAnimation() override;
    void HitBomb(int damage) override;
    void SetText();
    // The machine's jackpot test; blast skills call it after damaging the reels.
    void CheckCount();
};
