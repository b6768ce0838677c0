#pragma once
#include <array>

#include "blocks/LongBlockBaseCtrl.h"

class SlotBlockCtrl;

// A 3-cell slot machine: when its three reels show one number it pays the turn's gold x the number x 10,
// its points and skill charge, and leaves. It has no hit points and never ends a game.
class SlotBlockMgr : public LongBlockBaseCtrl {
  public:
    std::array<eng::Ref<SlotBlockCtrl>, 3> SlotCtrl;
    int nNumberGold = 10;

    void AfterinitPop() override;
    void initBlock() override;
    bool isGameOverBlock() override { return false; }
    int CalcPos(int longNum, int minRange, int maxRange) override {
        return LongBlockBaseCtrl::CalcPos(longNum, minRange, maxRange) + 1;
    }
    void CheckCount();
    float CalcGold();
    static void initSlot(SlotBlockCtrl& reel);
    static void SetCollider(SlotBlockCtrl& reel, bool on);

  protected:
    int LongNum() const override { return 3; }
    int MinRange() const override { return 0; }
    int MaxRange() const override { return 5; }
    const char* BlockName() const override { return "over2blocks_slot3"; }
    eng::Prefab Particle(const AniMgr& ani) const override;
};
